#pragma once

#include <functional>
#include <string_view>

#include "Engine/scene/Behaviour.h"

namespace Services {

/// A screen of a local service. It lies over the whole game and holds all input until it is closed.
class Overlay final : public Engine::Behaviour {
public:
    /// Shows the template "Prefabs/Services/" + `name`. Null, with an error line, when that cannot be loaded.
    static Overlay* Open(std::string_view name);

    /// The node of that name, which the template must have.
    Engine::Node& Part(std::string_view name) const;
    void SetText(std::string_view label, std::string_view text) const;
    /// That button closes the overlay and then calls `then`.
    void CloseOn(std::string_view button, std::function<void()> then);

private:
    void OnCreate() override;
    void OnRemove() override;
};

}  // namespace Services
