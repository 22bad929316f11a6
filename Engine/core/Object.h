#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

/// Names one life of one slot. A slot's generation rises by one when its object is destroyed and once more when the
/// memory is freed, and never goes back, so a handle cannot come to mean another object.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The generation of every slot. Slot 0 is never used and never matches: it is the empty handle.
extern const std::uint32_t* g_generations;

inline bool IsAlive(Handle handle) {
    return g_generations[handle.slot] == handle.generation;
}
inline bool IsReadable(Handle handle) {
    return g_generations[handle.slot] - handle.generation <= 1;
}
[[noreturn]] void ThrowStaleRef();

}  // namespace detail

/// The base of everything that the engine owns: nodes, components, entities, scenes, screens.
///
/// Objects are made with `Create` and ended with `Destroy`. Destroying acts at once (refs test false, callbacks and
/// routines stop), but the memory stays until the end of the frame, so the code that is running can finish. A raw
/// pointer to an object is therefore good for the current frame; whatever is kept longer is a `Ref`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return detail::IsAlive(m_handle); }

protected:
    Object();

    /// Called once by `Destroy`, when refs to this object already test false. Not called when the runtime shuts down.
    virtual void OnDestroy() {}

private:
    template <class T>
    friend class Ref;
    friend class ObjectTable;

    detail::Handle m_handle;
};

/// A reference to an object that may be destroyed at any time. It never owns.
///
/// It converts to a pointer that is null once the object is destroyed. `->` still works during the rest of that frame,
/// and throws afterwards. `T` may be incomplete wherever the ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_handle(object ? HandleOf(*object) : detail::Handle{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) {
        if (!detail::IsReadable(other.m_handle)) return;
        m_object = other.m_object;
        m_handle = other.m_handle;
    }

    /// Refers to something that is no object itself, such as an interface, and lives as long as `owner`.
    Ref(T* part, const Object& owner) : m_object(part), m_handle(owner.m_handle) {}

    T* Get() const { return detail::IsAlive(m_handle) ? m_object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!detail::IsReadable(m_handle)) detail::ThrowStaleRef();
        return m_object;
    }

    /// The object as a `U`, or null when it is gone or is none.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    friend class Ref;

    static detail::Handle HandleOf(const Object& object) { return object.m_handle; }

    T* m_object = nullptr;
    detail::Handle m_handle;
};

/// Owns every object. Only the runtime, and tests that count objects, need it.
class ObjectTable {
public:
    static void Adopt(std::unique_ptr<Object> object);
    static void Destroy(Object& object);
    /// Frees what was destroyed since the last call.
    static void FreeDestroyed();
    /// Makes every ref test false without calling `OnDestroy`; the memory goes with the next `FreeDestroyed`.
    static void AbandonAll();
    static std::size_t LiveCount();
};

/// Makes an object that the engine owns. Nodes and components have their own ways: `Node::Create`, `AddComponent`.
template <std::derived_from<Object> T, class... Args>
T* Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* created = object.get();
    ObjectTable::Adopt(std::move(object));
    return created;
}

/// Ends an object's life. Null, or an object that is already destroyed, is fine.
void Destroy(Object* object);

}  // namespace Engine
