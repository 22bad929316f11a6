// A* over a grid graph. The searcher keeps its working memory, so a search allocates nothing once warm.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/navigation/GridView.h"

namespace Engine {

class GridSearch {
public:
    /// Fills the path with the corners of the cheapest way. An unreachable goal gives the way to the nearest point.
    void Find(const GridGraph& graph, Vec2 start, Vec2 goal, Path& path);
    /// Fills the path with the way to a random node about `length` away, or to the farthest one in a smaller room.
    void Wander(const GridGraph& graph, Vec2 start, float length, Path& path);

private:
    struct Visit {
        uint32_t search = 0;  ///< the other fields hold only for the search of this number
        uint32_t cost = 0;
        int parent = -1;
        bool closed = false;
    };
    struct Candidate {
        uint32_t estimate;
        uint32_t remaining;
        int node;
        auto operator<=>(const Candidate&) const = default;
    };

    void Begin(const GridGraph& graph, const GridNode& start);
    /// Closes and returns the most promising node; null when none is left.
    const GridNode* Next(const GridGraph& graph);
    /// Offers the node's neighbours. Without a goal the search spreads evenly.
    void Expand(const GridGraph& graph, const GridView& view, const GridNode& node, const GridNode* goal);
    /// Writes the way from `start` through the visited nodes to `end`, leaving out what a straight line skips.
    void Trace(const GridGraph& graph, const GridView& view, Vec2 start, const GridNode& last, Vec2 end, Path& path);

    uint32_t m_search = 0;
    std::vector<Visit> m_visits;
    std::vector<Candidate> m_open;
    std::vector<Vec2> m_trail;
};

}  // namespace Engine
