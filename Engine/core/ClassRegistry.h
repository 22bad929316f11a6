#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/core/Object.h"

namespace Engine {

/// Makes objects of the classes derived from `Base` by name. Use the runtime's own: `System<ClassRegistry<Base>>()`.
template <class Base>
class ClassRegistry {
public:
    template <std::derived_from<Base> T>
    void Register(std::string name) {
        m_factories[std::move(name)] = []() -> Base* { return Engine::Create<T>(); };
    }

    /// Null when no class has that name.
    Base* Create(std::string_view name) const {
        const auto found = m_factories.find(name);
        return found == m_factories.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Base* (*)(), std::less<>> m_factories;
};

}  // namespace Engine
