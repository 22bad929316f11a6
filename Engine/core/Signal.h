#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/core/Guard.h"
#include "Engine/core/Object.h"

namespace Engine {

/// Ties a callback to an object: it does nothing once `owner` is destroyed. `function` is a member function of the
/// owner, or any callable, which may then safely capture the owner's `this`.
template <std::derived_from<Object> Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return [ref = Ref<Owner>(owner), function = std::move(function)]<class... Args>(Args&&... args) {
        if (!ref) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            std::invoke(function, ref.Get(), std::forward<Args>(args)...);
        } else {
            function(std::forward<Args>(args)...);
        }
    };
}

/// A list of handlers, called in the order in which they were added. A handler may add or remove handlers or destroy
/// the object that holds the signal; one added during an emit is first called by the next.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    /// For a handler that captures no object, or one that was made with `Bind`.
    Id Add(Handler handler) { return Insert(std::move(handler), false); }
    Id AddOnce(Handler handler) { return Insert(std::move(handler), true); }

    template <class Owner, class Function>
    Id Add(Owner* owner, Function function) {
        return Add(Bind(owner, std::move(function)));
    }
    template <class Owner, class Function>
    Id AddOnce(Owner* owner, Function function) {
        return AddOnce(Bind(owner, std::move(function)));
    }
    /// Replaces all handlers by this one.
    template <class... Parts>
    Id Set(Parts&&... parts) {
        Clear();
        return Add(std::forward<Parts>(parts)...);
    }

    void Remove(Id id) {
        std::erase_if(m_entries, [id](const auto& entry) { return entry->removed = entry->id == id; });
    }
    void Clear() {
        for (const auto& entry : m_entries) entry->removed = true;
        m_entries.clear();
    }
    bool Empty() const { return m_entries.empty(); }

    void Emit(Args... args) {
        const auto entries = m_entries;
        for (const auto& entry : entries) {
            if (entry->removed) continue;
            if (entry->once) Remove(entry->id);
            Guarded("a signal's handler", [&] { entry->handler(args...); });
        }
    }

private:
    struct Entry {
        Handler handler;
        Id id;
        bool once;
        bool removed = false;
    };

    Id Insert(Handler handler, bool once) {
        m_entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), ++m_lastId, once}));
        return m_lastId;
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
    Id m_lastId = 0;
};

}  // namespace Engine
