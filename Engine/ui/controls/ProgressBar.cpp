/*
 * Stores a clamped value and draws it as a sprite's fill amount, a thumb's place, or both. Show
 * and ValueAt both build on Reach and undo each other, so a subclass can turn a pointer's place
 * into the value that puts the thumb there.
 */
#include "Engine/ui/controls/ProgressBar.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/layout/Bounds.h"

namespace Engine {

ProgressBar::Settings ProgressBar::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("value", settings.value);
    json.Read("fill", settings.fill);
    json.Read("thumb", settings.thumb);
    json.Read("vertical", settings.vertical);
    json.Read("scrollBar", settings.scrollBar);
    return settings;
}

void ProgressBar::OnCreate() {
    const auto find = [this](const std::string& name) -> Node* {
        if (name.empty()) return nullptr;
        Node* part = GetNode().FindDescendant(name);
        if (!part) Log::Error("The bar {} has no part named {}", GetNode().Path(), name);
        return part;
    };
    if (Node* fill = find(m_settings.fill)) m_fill = fill->GetComponent<Sprite>();
    m_thumb = find(m_settings.thumb);
    // Shows the starting value without raising onChange.
    Show();
}

void ProgressBar::SetValue(float value) {
    // NaN fails the comparison and so becomes 0.
    value = value > 0 ? std::min(value, 1.0F) : 0;
    if (value == m_value) return;
    m_value = value;
    Show();
    onChange.Emit();
}

Vec2 ProgressBar::Reach() const {
    const Rect thumb = m_thumb ? AreaOf(*m_thumb) : Rect{};
    const Vec2 travel = FrameOf(GetNode()).Size() - (thumb.IsEmpty() ? Vec2(0) : thumb.Size());
    // Halved because the thumb runs both ways from the centre; y is negative because 1 lies at the
    // bottom.
    return (m_settings.vertical ? Vec2(0, -travel.y) : Vec2(travel.x, 0)) / 2.0F;
}

float ProgressBar::ValueAt(Vec2 point) const {
    const Vec2 reach = Reach();
    // A bar 200 wide with a thumb 40 wide has a reach of 80, so x = 40 gives (0.5 + 1) / 2 = 0.75.
    // Points beyond the ends fall outside 0..1, and SetValue clamps them.
    return (glm::dot(point, reach) / glm::dot(reach, reach) + 1) / 2;
}

void ProgressBar::Show() {
    if (m_fill) m_fill->fillAmount = m_value;
    if (!m_thumb) return;
    const int axis = m_settings.vertical ? 1 : 0;
    Vec3 position = m_thumb->LocalPosition();
    position[axis] = Reach()[axis] * (2 * m_value - 1);
    m_thumb->SetLocalPosition(position);
}

}  // namespace Engine
