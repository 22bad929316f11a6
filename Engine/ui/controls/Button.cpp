/*
 * Keeps one depth from 0 to 1, from which the pressed look is worked out when drawing. A press
 * sets it to 1 at once; after a release or a drag, Advance lets it fall back to 0 frame by frame.
 */
#include "Engine/ui/controls/Button.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Sprite.h"

namespace Engine {
namespace {

constexpr float kSinkShrink = 0.04F;
constexpr float kSinkDistance = 4;
constexpr float kSinkDarkening = 0.14F;
constexpr float kRiseSeconds = 0.1F;

}  // namespace

Button::Settings Button::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("padding", settings.padding);
    json.Read("sink", settings.sink);
    json.Read("disabledColor", settings.disabledColor);
    return settings;
}

Button::Button(const Settings& settings) : m_sink(settings.sink), m_disabledColor(settings.disabledColor) {
    padding = settings.padding;
}

std::string Button::NormalSprite() const {
    Sprite* sprite = GetNode().GetComponentInChildren<Sprite>(true);
    return sprite ? sprite->SpriteName() : std::string();
}

void Button::SetNormalSprite(std::string_view name) {
    if (Sprite* sprite = GetNode().GetComponentInChildren<Sprite>(true)) sprite->SetSpriteName(name);
}

Affine Button::Pose() const {
    const float depth = m_depth * m_sink;
    // Fully down with a sink of 1, this scales to 0.96 and shifts 4 units down.
    return Affine::Zoom(Vec2(0), 1 - kSinkShrink * depth, {0, -kSinkDistance * depth});
}

Color Button::Tint() const {
    return IsEnabled() ? Color(Vec3(1 - kSinkDarkening * m_depth * m_sink), 1) : m_disabledColor;
}

void Button::OnPress(bool pressed) {
    m_isHeld = pressed;
    if (pressed) m_depth = 1;
    Wake();
}

void Button::OnDrag(Vec2) {
    OnPress(false);
}

void Button::OnClick() {
    onClick.Emit();
}

void Button::OnDisable() {
    // Cleared so that a button disabled while held is not still sunk when enabled again.
    m_isHeld = false;
    m_depth = 0;
}

bool Button::Advance(float seconds) {
    // A held button keeps its depth and needs no frames; OnPress wakes it on release.
    if (m_isHeld) return false;
    // A full rise takes 0.1 seconds, so a frame of 0.025 takes off a quarter.
    m_depth = std::max(0.0F, m_depth - seconds / kRiseSeconds);
    return m_depth > 0;
}

}  // namespace Engine
