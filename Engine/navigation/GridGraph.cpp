/*
 * Lays out the cells row by row, x fastest, which is the order that `IndexOf` and `GetNode` count
 * on. Points are turned into cell units before they are looked up.
 */
#include "Engine/navigation/GridGraph.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kSmallestNode = 0.01f;
constexpr float kMostCellsPerSide = 1024;

int CellsAlong(float length, float nodeSize) {
    // Rounds to whole cells, so the grid may differ a little from the size asked for: 10.3 at a
    // node size of 1 gives 10 cells, still centred.
    return static_cast<int>(std::clamp(std::round(length / nodeSize), 1.0f, kMostCellsPerSide));
}

int ClampedCell(float coordinate, int cells) {
    return coordinate > 0 ? static_cast<int>(std::min(coordinate, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

GridGraph::GridGraph(Vec2 center, Vec2 size, float nodeSize)
    : m_nodeSize(std::max(nodeSize, kSmallestNode)),
      m_width(CellsAlong(size.x, m_nodeSize)),
      m_depth(CellsAlong(size.y, m_nodeSize)),
      m_corner(center - Vec2(m_width, m_depth) * (m_nodeSize / 2)) {
    m_nodes.reserve(static_cast<size_t>(m_width) * m_depth);
    for (int z = 0; z < m_depth; ++z) {
        for (int x = 0; x < m_width; ++x) {
            m_nodes.push_back({.x = static_cast<int16_t>(x), .z = static_cast<int16_t>(z)});
        }
    }
}

const GridNode& GridGraph::NodeAt(Vec2 point) const {
    const Vec2 cell = ToCells(point);
    return *GetNode(ClampedCell(cell.x, m_width), ClampedCell(cell.y, m_depth));
}

bool GridGraph::Contains(Vec2 point) const {
    const Vec2 cell = ToCells(point);
    // The lower borders belong to the grid and the upper ones do not.
    return cell.x >= 0 && cell.y >= 0 && cell.x < static_cast<float>(m_width) && cell.y < static_cast<float>(m_depth);
}

}  // namespace Engine
