/*
 * Answers which cell is the nearest open one and whether a straight line is clear, under the rule
 * of one path. The line test walks from cell to cell with one `AxisWalk` per axis.
 */
#include "Engine/navigation/GridView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// Follows a line from one cell border to the next along one axis of the grid.
struct AxisWalk {
    AxisWalk(int firstCell, int lastCell, float from, float to)
        : cell(firstCell), last(lastCell), step(lastCell > firstCell ? 1 : -1) {
        if (cell == last) return;
        perCell = 1 / std::abs(to - from);
        // From 0.25 to 2.25 the walk crosses borders at shares 0.375 and 0.875 of the line.
        nextBorder = std::abs(static_cast<float>(step > 0 ? cell + 1 : cell) - from) * perCell;
    }

    void Advance() {
        cell += step;
        nextBorder = cell == last ? kFar : nextBorder + perCell;
    }

    int cell, last, step;
    float perCell = 0;
    float nextBorder = kFar;  ///< as a share of the line's length
};

}  // namespace

const GridNode* GridView::NearestOpen(Vec2 point) const {
    const GridNode& middle = m_graph.NodeAt(point);
    if (IsOpen(&middle)) return &middle;

    const GridNode* nearest = nullptr;
    float nearestDistance = kFar;
    const float slack = glm::distance(point, m_graph.CenterOf(middle));
    for (int ring = 1; ring < std::max(m_graph.Width(), m_graph.Depth()); ++ring) {
        // No cell of this ring can be closer than its distance from the middle cell less the
        // slack. With nodes of 1, slack 0.3 and a find at 1.2, ring 2 starts at 1.7 and ends the
        // search.
        if (static_cast<float>(ring) * m_graph.NodeSize() - slack > nearestDistance) break;
        for (int dz = -ring; dz <= ring; ++dz) {
            // The top and bottom rows are walked in full, the rows between only at their two ends,
            // so no cell is tested twice.
            for (int dx = -ring; dx <= ring; dx += std::abs(dz) == ring ? 1 : 2 * ring) {
                const GridNode* node = m_graph.GetNode(middle.x + dx, middle.z + dz);
                if (!IsOpen(node)) continue;
                const float distance = glm::distance(point, m_graph.CenterOf(*node));
                if (distance >= nearestDistance) continue;
                nearest = node;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

bool GridView::IsClear(Vec2 from, Vec2 to) const {
    const GridNode& first = m_graph.NodeAt(from);
    const GridNode& last = m_graph.NodeAt(to);
    const Vec2 a = m_graph.ToCells(from);
    const Vec2 b = m_graph.ToCells(to);
    AxisWalk x(first.x, last.x, a.x, b.x);
    AxisWalk z(first.z, last.z, a.y, b.y);
    while (x.cell != x.last || z.cell != z.last) {
        (z.cell == z.last || x.nextBorder < z.nextBorder ? x : z).Advance();
        const GridNode* node = m_graph.GetNode(x.cell, z.cell);
        if (!IsOpen(node) || CostOf(*node) > 0) return false;
    }
    return true;
}

}  // namespace Engine
