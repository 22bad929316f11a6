// A grid graph as one path sees it: which nodes are open to it, and which straight lines.
#pragma once

#include "Engine/navigation/Path.h"

namespace Engine {

/// Borrows the graph and the path, so it lives no longer than a search.
class GridView {
public:
    GridView(const GridGraph& graph, const Path& path) : m_graph(graph), m_path(path) {}

    bool IsOpen(const GridNode* node) const {
        if (!node) return false;
        return m_path.rule ? m_path.rule->CanTraverse(m_path, m_graph, *node)
                           : TraversalRule::DefaultCanTraverse(m_path, *node);
    }
    uint32_t CostOf(const GridNode& node) const {
        return m_path.rule ? m_path.rule->GetTraversalCost(m_path, node) : node.penalty;
    }

    /// Null when the whole graph is closed.
    const GridNode* NearestOpen(Vec2 point) const;
    /// Whether every cell that the line enters is open and free of charge, so that no detour could be cheaper.
    bool IsClear(Vec2 from, Vec2 to) const;

private:
    const GridGraph& m_graph;
    const Path& m_path;
};

}  // namespace Engine
