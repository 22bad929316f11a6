#pragma once

#include <string>
#include <vector>

#include "Engine/core/Json.h"
#include "Engine/scene/Component.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// Textures for the code to choose from by index: `"textureList": ["Textures/A", "Textures/B"]`.
class TextureList final : public Component {
public:
    struct Settings {
        std::vector<std::string> paths;

        static Settings Read(const Json& json) { return {json.As<std::vector<std::string>>()}; }
    };

    explicit TextureList(const Settings& settings) : _Texture(settings.paths) {}

    /// Resource paths.
    const std::vector<std::string> _Texture;
};

}  // namespace VOzizevode
