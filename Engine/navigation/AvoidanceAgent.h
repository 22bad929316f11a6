#pragma once

#include <cstdint>
#include <optional>

#include "Engine/navigation/Steering.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// Makes its node part of the crowd: others steer round it, and its `PathFollower`, if it has one, steers round them.
/// It has no effect without an `AvoidanceSimulator` in the scene.
class AvoidanceAgent final : public Component {
public:
    float radius = 0.5F;
    /// It avoids the agents whose `layer` shares a bit with its `mask`.
    uint32_t layer = 1;
    uint32_t mask = ~0U;

private:
    friend class AvoidanceSimulator;
    friend class PathFollower;

    void OnCreate() override;
    void OnEnable() override { m_lastPosition.reset(); }

    /// The follower's wish for this frame. Nobody beyond `reach` is in the way, nor is the `quarry` that it is after.
    void Want(Vec2 velocity, float reach, const Node* quarry);
    /// Ends the frame's wish, and gives what the simulator made of it; `wanted` if it made nothing.
    Vec2 TakeVelocity(Vec2 wanted);

    Vec2 m_wanted{0};
    float m_reach = 0;
    const Node* m_quarry = nullptr;  ///< only compared
    std::optional<Vec2> m_safe;
    std::optional<Vec2> m_lastPosition;
    Steering::Side m_side = Steering::Side::None;
    float m_stalledTime = 0;
    float m_backingTime = 0;
    Vec2 m_wayBack{0};
};

}  // namespace Engine
