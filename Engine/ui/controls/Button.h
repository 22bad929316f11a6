#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Signal.h"
#include "Engine/ui/Affine.h"
#include "Engine/ui/input/TouchArea.h"

namespace Engine {

/// Sinks under the pointer, with all that lies under its node, and raises onClick.
/// A disabled button is greyed and does nothing, but still shields what is behind it.
class Button final : public TouchArea {
public:
    struct Settings {
        float padding = 0;
        float sink = 1;
        Color disabledColor{0.6F, 0.6F, 0.66F, 1};
        static Settings Read(const Json& json);
    };
    explicit Button(const Settings& settings);

    Signal<> onClick;

    /// The picture of the Sprite on the button's node, or failing that of the first one under it.
    std::string NormalSprite() const;
    void SetNormalSprite(std::string_view name);

    /// The pressed or disabled look. It is applied when drawing, and so never fights a tween for the node.
    bool IsSunk() const { return m_depth > 0; }
    Affine Pose() const;
    Color Tint() const;

    bool CatchesPointer() const override { return true; }

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnClick() override;
    void OnDisable() override;
    bool Advance(float seconds) override;

    float m_sink;
    Color m_disabledColor;
    bool m_isHeld = false;
    float m_depth = 0;  ///< 1 when fully down.
};

}  // namespace Engine
