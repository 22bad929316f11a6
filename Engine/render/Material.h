// How a renderer looks: a named shader, its named properties, and a place in the order of drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class Json;

/// Renderers are drawn from the lowest queue to the highest.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

struct Shader {
    std::string_view name;
    int renderQueue;

    /// "Toon": solid, in three bands of light, with a rim and an outline.
    static const Shader kToon;
    /// "Glass": clear in the middle and bright at the edge, for bubbles and shields.
    static const Shader kGlass;
    /// "Particle": flat pictures.
    static const Shader kParticle;

    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);
};

/// The properties that the shaders answer. Particles know only the first.
namespace Property {
inline constexpr std::string_view kColor = "_Color";                  ///< Multiplies every colour, and the opacity.
inline constexpr std::string_view kDamageOnOff = "_DamageOnOff";      ///< 1: the flash of a hit.
inline constexpr std::string_view kDissolve = "_Dissolve";            ///< 0 whole to 1 gone.
inline constexpr std::string_view kDissolveColor = "_DissolveColor";  ///< The dissolving edge.
inline constexpr std::string_view kMaskOnOff = "_MaskOnOff";          ///< 1: bands of the mask's colour show.
inline constexpr std::string_view kMaskColor = "_MaskColor";          ///< Its alpha is the mask's strength.
inline constexpr std::string_view kMaskOffset = "_MaskOffset";        ///< Moves the bands up, by one for each 1.
inline constexpr std::string_view kTeamColor = "_TeamColor";          ///< The ring on the ground; none while clear.
}  // namespace Property

/// A value: every renderer holds a copy of its own.
class Material {
public:
    explicit Material(const Shader& initial = Shader::kToon) : shader(&initial), renderQueue(initial.renderQueue) {}

    /// Takes "shader", "queue", "texture" and "properties" from a renderer's settings.
    void ReadOverrides(const Json& json);

    const Shader* shader;
    int renderQueue;
    /// The resource path of a picture, or empty. It replaces a particle's stamp, and is cast on a model from the front.
    std::string mainTexture;

    void SetFloat(std::string_view name, float value) { SetColor(name, Color(value)); }
    void SetColor(std::string_view name, Color value);
    /// 0 while it was never set.
    float GetFloat(std::string_view name) const { return GetColor(name).x; }
    Color GetColor(std::string_view name, Color fallback = Color(0)) const;

private:
    struct Entry {
        std::string name;
        Color value;
    };
    std::vector<Entry> m_properties;
};

}  // namespace Engine
