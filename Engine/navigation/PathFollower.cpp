/*
 * Walking is split into three steps per frame: KeepPathFresh decides when to ask the requester for
 * a new path, Plan turns the path into a wanted velocity, and Advance moves and turns the node.
 * Plan leaves its result in m_wanted, which Advance reads, so it has to run first. Both divide by
 * the frame time, which must therefore be above zero.
 */
#include "Engine/navigation/PathFollower.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/System.h"
#include "Engine/navigation/AvoidanceAgent.h"
#include "Engine/navigation/DestinationSetter.h"
#include "Engine/navigation/Navigation.h"
#include "Engine/navigation/PathRequester.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

/// The time it takes to reach full speed, or to swing round; it smooths what avoidance asks for.
constexpr float kReactionTime = 0.08F;
/// Below this share of its speed it faces where it wants to go, and not where it is being jostled.
constexpr float kCreeping = 0.3F;

}  // namespace

void PathFollower::OnCreate() {
    Node& node = GetNode();
    m_requester = node.GetComponent<PathRequester>();
    if (!m_requester) m_requester = node.AddComponent<PathRequester>();
    m_controller = node.GetComponent<CharacterController>();
    m_agent = node.GetComponent<AvoidanceAgent>();
    System<Navigation>().followers.Add(this);
}

void PathFollower::SearchPath() {
    if (!destination || !m_requester) return;
    m_requester->RequestPath(*destination);
    m_untilRepath = repathInterval;
}

void PathFollower::GoStraightTo(Vec3 point) {
    destination = point;
    m_untilRepath = repathInterval;
    if (m_requester) m_requester->SetStraightPath(point);
}

void PathFollower::ClearDestination() {
    destination.reset();
    // With the timer at zero, the next destination is searched for without waiting out the
    // interval.
    m_untilRepath = 0;
    if (m_requester) m_requester->ClearPath();
}

bool PathFollower::HasPath() const {
    return m_requester && !m_requester->GetPath().points.empty();
}

bool PathFollower::HasReachedEndOfPath() const {
    return HasPath() && DistanceLeft(OnGround(GetNode().Position())) <= std::max(endReachedDistance, radius);
}

const Node* PathFollower::Quarry() const {
    return m_setter && m_setter->IsActive() ? m_setter->Target() : nullptr;
}

// A changed version means that m_waypoint counts along an older path. Counting then restarts at 1,
// as point 0 is where the path began, or at 0 if that is the only point. The path must not be
// empty, which callers check through HasPath.
std::size_t PathFollower::NextWaypoint() const {
    if (m_pathVersion == m_requester->PathVersion()) return m_waypoint;
    return std::min<std::size_t>(1, m_requester->GetPath().points.size() - 1);
}

float PathFollower::DistanceLeft(Vec2 position) const {
    const std::vector<Vec2>& points = m_requester->GetPath().points;
    float distance = 0;
    for (std::size_t i = NextWaypoint(); i < points.size(); position = points[i++]) {
        distance += glm::distance(position, points[i]);
    }
    return distance;
}

void PathFollower::KeepPathFresh(float seconds) {
    m_untilRepath -= seconds;
    if (const Node* quarry = Quarry()) destination = quarry->Position();
    if (IsWalking() && canSearch && m_untilRepath <= 0 && m_requester && !m_requester->IsWaiting()) SearchPath();
}

void PathFollower::Plan(float seconds) {
    // Every early return below thus leaves a wish of zero, on which Advance stands still.
    m_wanted = Vec2(0);
    // After a quarry it keeps closing in: only its user knows how near is near enough.
    const Node* quarry = Quarry();
    if (!IsWalking() || !HasPath() || maxSpeed <= 0 || (!quarry && HasReachedEndOfPath())) return;

    const std::vector<Vec2>& points = m_requester->GetPath().points;
    const Vec2 position = OnGround(GetNode().Position());
    m_waypoint = NextWaypoint();
    m_pathVersion = m_requester->PathVersion();
    // One frame's travel is the least distance, or a fast walker could step past a waypoint and
    // turn back for it.
    const float nearEnough = std::max(waypointDistance, maxSpeed * seconds);
    while (m_waypoint + 1 < points.size() && glm::distance(position, points[m_waypoint]) < nearEnough) ++m_waypoint;

    const float left = DistanceLeft(position);
    // The square root gives even braking: at a top speed of 1 and a slowdownDistance of 0.6, 0.15
    // left gives a speed of 0.5. The cap on the next line keeps the wish from overshooting the end
    // within a frame.
    const float eased = left < slowdownDistance ? maxSpeed * std::sqrt(left / slowdownDistance) : maxSpeed;
    m_wanted = Normalized(points[m_waypoint] - position) * std::min(eased, left / seconds);
    if (m_agent) m_agent->Want(m_wanted, left, quarry);
}

void PathFollower::Advance(float seconds) {
    const Vec2 safe = m_agent ? m_agent->TakeVelocity(m_wanted) : m_wanted;
    if (m_wanted == Vec2(0)) {
        m_velocity = Vec2(0);
        return;
    }

    Node& node = GetNode();
    const Vec3 start = node.Position();
    const Vec3 motion = AtHeight(Lerp(m_velocity, safe, seconds / kReactionTime), 0) * seconds;
    if (m_controller && m_controller->IsActive()) {
        m_controller->Move(motion + gravity * seconds);
    } else {
        node.SetPosition(start + motion);
    }
    // Measured from where the node really ended up, so a walker held up by a wall starts its next
    // blend from the lower speed.
    m_velocity = OnGround(node.Position() - start) / seconds;
    if (canTurn) Turn(m_velocity + m_wanted * kCreeping, seconds);
}

void PathFollower::Turn(Vec2 heading, float seconds) {
    const Vec3 direction = AtHeight(heading, 0);
    const float angle = Angle(GetNode().Forward(), direction);
    constexpr float kUnnoticeable = 0.5F;
    if (angle < kUnnoticeable) return;
    // At 360 degrees a second, a frame of 0.02 seconds allows 7.2 degrees, a tenth of a 72-degree
    // turn.
    GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(direction), turnSpeed * seconds / angle));
}

}  // namespace Engine
