#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/core/Json.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// The components that templates may hold, by their key. Use the runtime's own: `System<ComponentTypes>()`.
class ComponentTypes {
public:
    /// Makes one component, not yet attached, from settings that were read beforehand.
    using Factory = std::function<Component*()>;
    using Reader = Factory (*)(const Json&);

    /// `T` is made from a `T::Settings`, which `T::Settings::Read(const Json&)` reads once for each template; whatever
    /// is heavy in it should be shared, not copied. A `T` without settings is default-constructed.
    template <std::derived_from<Component> T>
    void Register(std::string key) {
        m_readers[std::move(key)] = []([[maybe_unused]] const Json& json) -> Factory {
            if constexpr (requires { typename T::Settings; }) {
                return [settings = T::Settings::Read(json)] { return Create<T>(settings); };
            } else {
                return [] { return Create<T>(); };
            }
        };
    }

    /// Null for an unknown key.
    Reader Find(const std::string& key) const {
        const auto found = m_readers.find(key);
        return found == m_readers.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, Reader> m_readers;
};

}  // namespace Engine
