// A way over the ground, and the terms on which it was asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/navigation/GridGraph.h"

namespace Engine {

class TraversalRule;

struct Path {
    uint32_t graphMask = ~0u;                     ///< bit n allows the service's graph n
    uint32_t traversableTags = ~0u;               ///< bit n allows the nodes tagged n
    std::shared_ptr<const TraversalRule> rule{};  ///< replaces the default rule when set

    std::vector<Vec2> points{};  ///< from the start to the end, on the ground plane
    bool partial = false;        ///< the goal cannot be reached, and the path ends as near to it as one can get

    void GoStraight(Vec2 start, Vec2 goal) {
        points = {start, goal};
        partial = false;
    }
    void StayAt(Vec2 start) {
        points = {start};
        partial = true;
    }
};

/// Decides which nodes a path may use and what they cost. This base class is the default rule.
class TraversalRule {
public:
    virtual ~TraversalRule() = default;

    virtual bool CanTraverse(const Path& path, const GridGraph& /*graph*/, const GridNode& node) const {
        return DefaultCanTraverse(path, node);
    }
    virtual uint32_t GetTraversalCost(const Path& /*path*/, const GridNode& node) const { return node.penalty; }

    static bool DefaultCanTraverse(const Path& path, const GridNode& node) {
        return node.walkable && (path.traversableTags >> node.tag & 1u) != 0;
    }
};

}  // namespace Engine
