#pragma once

#include <functional>

namespace Engine {

namespace detail {

template <class T>
inline T* g_system = nullptr;

void AddSystem(std::function<void()> free);
/// Frees the systems, the youngest first.
void FreeSystems();

}  // namespace detail

/// The runtime's one `T`, made on first use and freed with the runtime. All engine-wide state lives in systems, never
/// in statics, so each runtime starts from nothing. Systems are freed after every object, the youngest first.
template <class T>
T& System() {
    if (!detail::g_system<T>) [[unlikely]] {
        detail::g_system<T> = new T();
        detail::AddSystem([] {
            delete detail::g_system<T>;
            detail::g_system<T> = nullptr;
        });
    }
    return *detail::g_system<T>;
}

}  // namespace Engine
