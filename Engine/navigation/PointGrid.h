// Sorts points on the ground plane into square cells, so that the ones near a place are found without trying all.
#pragma once

#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class PointGrid {
public:
    /// The cells grow beyond `cellSize` when the points lie very far apart.
    void Build(std::span<const Vec2> points, float cellSize);

    /// Calls `visit(index)` for every point within `range` of `center`, and for some that lie a little farther.
    template <class Visitor>
    void ForEachNear(Vec2 center, float range, Visitor&& visit) const {
        const Cell low = CellOf(center - range);
        const Cell high = CellOf(center + range);
        for (int row = low.y; row <= high.y; ++row) {
            const int end = m_cellStart[IndexOf({high.x, row}) + 1];
            for (int i = m_cellStart[IndexOf({low.x, row})]; i < end; ++i) visit(m_sorted[i]);
        }
    }

private:
    struct Cell {
        int x, y;
    };
    static constexpr int kCellsPerSide = 32;

    Cell CellOf(Vec2 point) const;
    static int IndexOf(Cell cell) { return cell.y * kCellsPerSide + cell.x; }

    Vec2 m_corner{0};
    float m_cellSize = 1;
    std::vector<int> m_cellStart = std::vector<int>(kCellsPerSide * kCellsPerSide + 1);
    std::vector<int> m_sorted;
};

}  // namespace Engine
