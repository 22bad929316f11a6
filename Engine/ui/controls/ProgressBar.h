#pragma once

#include <string>

#include "Engine/core/Math.h"
#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Json;
class Sprite;

/// Shows a value from 0 to 1 by filling a sprite under its node, by moving a thumb across its box, or both.
class ProgressBar : public Component {
public:
    struct Settings {
        float value = 1;
        std::string fill;       ///< The name of the node with the sprite to fill.
        std::string thumb;      ///< The name of the child to move.
        bool vertical = false;  ///< The thumb runs from top to bottom.
        bool scrollBar = false;
        static Settings Read(const Json& json);
    };
    explicit ProgressBar(const Settings& settings) : m_settings(settings), m_value(settings.value) {}

    Signal<> onChange;

    float Value() const { return m_value; }
    /// Clamped to 0..1; what is not a number counts as 0.
    void SetValue(float value);

protected:
    /// The value at which the thumb would stand on a point of the node's space.
    float ValueAt(Vec2 point) const;

    Settings m_settings;

private:
    void OnCreate() override;
    void Show();
    /// From the centre to where the thumb stands at 1.
    Vec2 Reach() const;

    float m_value;
    Ref<Sprite> m_fill;
    Ref<Node> m_thumb;
};

}  // namespace Engine
