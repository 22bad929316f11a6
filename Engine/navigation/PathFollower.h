#pragma once

#include <optional>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

class AvoidanceAgent;
class CharacterController;
class DestinationSetter;
class PathRequester;

/// Walks its node along the path of its `PathRequester`, which it keeps asking for the way to `destination`. It moves
/// through the node's character controller and heeds its avoidance agent; add those first.
class PathFollower final : public Component {
public:
    std::optional<Vec3> destination;

    float maxSpeed = 1;
    float turnSpeed = 360;          ///< degrees a second
    float repathInterval = 0.5F;    ///< seconds
    float radius = 0.5F;            ///< it has arrived at a point that lies under its body
    float waypointDistance = 2;     ///< from this near a waypoint it heads for the next
    float slowdownDistance = 0.6F;  ///< from this near the end it eases off
    float endReachedDistance = 0.2F;
    /// A steady pull, in units a second, while it walks.
    Vec3 gravity = kZero;

    bool canMove = true;
    bool canSearch = true;
    bool canTurn = true;
    bool isStopped = false;

    /// Asks for a path to `destination` now, without waiting for the interval.
    void SearchPath();
    /// Makes the point its destination and heads straight for it.
    void GoStraightTo(Vec3 point);
    /// Forgets the destination and the path.
    void ClearDestination();

    bool HasPath() const;
    bool HasReachedEndOfPath() const;
    /// What it made of its last step, on the ground plane.
    Vec2 Velocity() const { return m_velocity; }

private:
    friend class DestinationSetter;
    friend struct Navigation;

    void OnCreate() override;
    bool IsWalking() const { return IsActive() && canMove && !isStopped; }
    /// The node that it is to stay after, if any.
    const Node* Quarry() const;
    std::size_t NextWaypoint() const;
    float DistanceLeft(Vec2 position) const;

    void KeepPathFresh(float seconds);
    void Plan(float seconds);
    void Advance(float seconds);
    void Turn(Vec2 heading, float seconds);

    Ref<PathRequester> m_requester;
    Ref<CharacterController> m_controller;
    Ref<AvoidanceAgent> m_agent;
    Ref<DestinationSetter> m_setter;
    float m_untilRepath = 0;
    int m_pathVersion = 0;
    std::size_t m_waypoint = 0;
    Vec2 m_wanted{0};
    Vec2 m_velocity{0};
};

}  // namespace Engine
