// A rectangle of square cells on the ground plane, each of which says whether it can be walked and at what price.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

/// Paths and steering are worked out on the ground plane, as (x, z).
inline Vec2 OnGround(const Vec3& point) {
    return {point.x, point.z};
}
inline Vec3 AtHeight(const Vec2& point, float y) {
    return {point.x, y, point.y};
}

struct GridNode {
    int16_t x = 0;
    int16_t z = 0;
    bool walkable = true;
    uint8_t tag = 0;       ///< 0 to 31; a path may be kept off the nodes of some tags
    uint16_t penalty = 0;  ///< price of entering, where crossing one plain cell costs GridGraph::kCellCost
};

class GridGraph {
public:
    static constexpr uint32_t kCellCost = 100;

    /// Every node starts out walkable.
    GridGraph(Vec2 center, Vec2 size, float nodeSize);

    int Width() const { return m_width; }
    int Depth() const { return m_depth; }
    float NodeSize() const { return m_nodeSize; }
    std::span<GridNode> Nodes() { return m_nodes; }
    std::span<const GridNode> Nodes() const { return m_nodes; }
    int IndexOf(const GridNode& node) const { return node.z * m_width + node.x; }

    /// Null outside the grid.
    const GridNode* GetNode(int x, int z) const {
        return x >= 0 && z >= 0 && x < m_width && z < m_depth ? &m_nodes[z * m_width + x] : nullptr;
    }
    /// The node under a point, or the closest one on the border.
    const GridNode& NodeAt(Vec2 point) const;
    bool Contains(Vec2 point) const;
    Vec2 CenterOf(const GridNode& node) const { return m_corner + (Vec2(node.x, node.z) + 0.5f) * m_nodeSize; }
    /// A point in units of cells, counted from the grid's corner.
    Vec2 ToCells(Vec2 point) const { return (point - m_corner) / m_nodeSize; }

private:
    float m_nodeSize;
    int m_width;
    int m_depth;
    Vec2 m_corner;
    std::vector<GridNode> m_nodes;
};

}  // namespace Engine
