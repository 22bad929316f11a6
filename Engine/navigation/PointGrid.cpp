/*
 * Build sorts point indices by cell, so that ForEachNear can read its cells in each row as one run
 * of m_sorted. The indices refer to the span given to Build, and points that have moved since need
 * a new Build.
 */
#include "Engine/navigation/PointGrid.h"

#include <algorithm>
#include <numeric>

namespace Engine {

void PointGrid::Build(std::span<const Vec2> points, float cellSize) {
    m_corner = points.empty() ? Vec2(0) : points.front();
    Vec2 farCorner = m_corner;
    for (const Vec2& point : points) {
        m_corner = glm::min(m_corner, point);
        farCorner = glm::max(farCorner, point);
    }
    const Vec2 needed = (farCorner - m_corner) / static_cast<float>(kCellsPerSide);
    m_cellSize = std::max({cellSize, needed.x, needed.y});

    // A counting sort: each entry first marks the end of its cell, and is counted down to its start.
    std::ranges::fill(m_cellStart, 0);
    for (const Vec2& point : points) ++m_cellStart[IndexOf(CellOf(point))];
    std::partial_sum(m_cellStart.begin(), m_cellStart.end(), m_cellStart.begin());
    m_sorted.resize(points.size());
    // Cells holding 2, 0 and 1 points have sums of 2, 2 and 3, which count down to starts of 0, 2
    // and 2.
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        m_sorted[--m_cellStart[IndexOf(CellOf(points[i]))]] = i;
    }
}

PointGrid::Cell PointGrid::CellOf(Vec2 point) const {
    const Vec2 cell = (point - m_corner) / m_cellSize;
    // Clamping comes before the cast, so places outside the grid fall into its border cells.
    const auto clamped = [](float c) { return c > 0 ? static_cast<int>(std::min(c, kCellsPerSide - 1.0f)) : 0; };
    return {clamped(cell.x), clamped(cell.y)};
}

}  // namespace Engine
