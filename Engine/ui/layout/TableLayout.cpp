#include "Engine/ui/layout/TableLayout.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/layout/Attachment.h"
#include "Engine/ui/layout/Bounds.h"

namespace Engine {

TableLayout::Settings TableLayout::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("horizontal", settings.horizontal);
    json.Read("gap", settings.gap);
    if (const auto side = json.Find("pivot")) settings.pivot = Anchor::ReadSide(*side);
    return settings;
}

void TableLayout::Arrange(std::span<Node* const> children) {
    const Vec2 flow = m_settings.horizontal ? Vec2(1, 0) : Vec2(0, -1);
    const Vec2 axis = glm::abs(flow);
    Rect block;
    float cursor = 0;
    for (Node* child : children) {
        const Rect bounds = Between(*child, GetNode()).Bounds(BoundsOf(*child));
        if (bounds.IsEmpty()) continue;
        const float length = glm::dot(bounds.Size(), axis);
        const Vec2 shift = flow * (cursor + length / 2) - axis * bounds.Center();
        MoveBy(*child, shift);
        block = block.Joined(bounds.Moved(shift));
        cursor += length + m_settings.gap;
    }
    if (block.IsEmpty()) return;
    for (Node* child : children) MoveBy(*child, axis * ShiftToPivot(block, m_settings.pivot));
}

}  // namespace Engine
