/*
 * Builds rectangles with texture coordinates and cuts them along lines, walking the edges so that
 * the corners stay in order.
 */
#include "Engine/ui/draw/Patch.h"

namespace Engine {

Patch::Patch(const Rect& area, const Rect& uv) {
    Add({area.min, uv.min});
    Add({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}});
    Add({area.max, uv.max});
    Add({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}});
}

void Patch::Add(const Corner& corner) {
    // Each cut adds at most one corner, so a rectangle cut twice fits in six; further ones are
    // dropped.
    if (m_count < m_corners.size()) m_corners[m_count++] = corner;
}

Patch Patch::Cut(Vec2 point, Vec2 normal) const {
    Patch kept;
    for (std::size_t i = 0; i < m_count; ++i) {
        const Corner& from = m_corners[i];
        const Corner& to = m_corners[(i + 1) % m_count];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide > 0) kept.Add(from);
        if ((fromSide > 0) == (toSide > 0)) continue;
        // Distances 3 and -1 put the crossing at 0.75. The two differ here, so nothing is divided
        // by zero.
        const float along = fromSide / (fromSide - toSide);
        kept.Add({glm::mix(from.position, to.position, along), glm::mix(from.uv, to.uv, along)});
    }
    return kept;
}

}  // namespace Engine
