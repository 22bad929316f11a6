#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace Engine {
class Node;
class PathFollower;
class Pathfinder;
}  // namespace Engine

namespace Testing {

/// An open floor with path-finding and avoidance, to put walls and walkers on. It needs a running engine, and lasts
/// no longer than that.
class Crowd {
public:
    static constexpr float kRadius = 0.3F;

    Crowd();

    /// Stands on the floor; the graph is scanned again. Its layer is "Wall", or "Mud" for one that only tags its nodes.
    void AddWall(Engine::Vec2 center, Engine::Vec2 size, const char* layer = "Wall");
    /// `body` is made a walker if one is given.
    Engine::PathFollower& AddWalker(Engine::Vec2 from, Engine::Vec2 to, Engine::Node* body = nullptr);

    Engine::Pathfinder& Service() const { return *m_service; }
    const std::vector<Engine::PathFollower*>& Walkers() const { return m_walkers; }
    std::vector<Engine::Vec2> Positions() const;

private:
    Engine::Pathfinder* m_service;
    std::vector<Engine::PathFollower*> m_walkers;
};

}  // namespace Testing
