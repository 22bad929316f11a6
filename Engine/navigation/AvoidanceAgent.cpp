/*
 * Carries a follower's wish to the simulator and hands the answer back once, so a frame without a
 * new answer falls back on `wanted`.
 */
#include "Engine/navigation/AvoidanceAgent.h"

#include "Engine/core/System.h"
#include "Engine/navigation/Navigation.h"

namespace Engine {

void AvoidanceAgent::OnCreate() {
    System<Navigation>().agents.Add(this);
}

void AvoidanceAgent::Want(Vec2 velocity, float reach, const Node* quarry) {
    m_wanted = velocity;
    m_reach = reach;
    m_quarry = quarry;
}

Vec2 AvoidanceAgent::TakeVelocity(Vec2 wanted) {
    m_wanted = Vec2(0);
    return std::exchange(m_safe, std::nullopt).value_or(wanted);
}

}  // namespace Engine
