#include "Engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/layout/Attachment.h"

namespace Engine {

GridLayout::Settings GridLayout::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("cell", settings.cell);
    json.Read("columns", settings.columns);
    if (const auto side = json.Find("pivot")) settings.pivot = Anchor::ReadSide(*side);
    json.Read("centerRows", settings.centerRows);
    return settings;
}

void GridLayout::Arrange(std::span<Node* const> children) {
    const int count = static_cast<int>(children.size());
    const int columns = m_settings.columns > 0 ? m_settings.columns : count;
    const int rows = (count + columns - 1) / columns;
    const Vec2 cell = m_settings.cell;
    const Vec2 topLeft = ShiftToPivot({Vec2(0, -rows) * cell, Vec2(columns, 0) * cell}, m_settings.pivot);

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int vacant = m_settings.centerRows ? std::max(0, (row + 1) * columns - count) : 0;
        const Vec2 place = Vec2(i % columns, -row) + Vec2(vacant + 1, -1) / 2.0F;
        children[i]->SetLocalPosition(Vec3(topLeft + place * cell, 0));
    }
}

}  // namespace Engine
