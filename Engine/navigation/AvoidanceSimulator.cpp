/*
 * Turns the wishes of walking agents into velocities that steer round the others. `Step` first
 * enlists every active agent, since the grid needs all positions and the neighbour search needs
 * the largest radius, and then steers the members one by one. A walker gathers its nearest
 * neighbours, takes a detour or backs out of a jam, and leaves the result in the agent's `m_safe`.
 * Stall times and the chosen side stay in the agent from frame to frame.
 */
#include "Engine/navigation/AvoidanceSimulator.h"

#include "Engine/core/Json.h"
#include "Engine/core/System.h"
#include "Engine/navigation/AvoidanceAgent.h"
#include "Engine/navigation/GridGraph.h"
#include "Engine/navigation/Navigation.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

/// Anything faster has been put somewhere else, and is not walking there.
constexpr float kFastestWalk = 30;
constexpr float kStandingSpeed = 0.05F;
/// A walker who gets nowhere on one side of an obstacle for this long tries the other.
constexpr float kPatience = 1;
/// A walker is stalled once it has made less than a share of its speed for some seconds.
constexpr float kStalledShare = 0.15F;
constexpr float kStalledTime = 0.25F;
/// Walkers who press towards a gap jam it like the stones of an arch, until those behind step back for a moment.
constexpr float kBackingTime = 0.3F;
constexpr float kBackingShare = 0.4F;
constexpr float kPressingGap = 0.3F;

}  // namespace

AvoidanceSimulator::Settings AvoidanceSimulator::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("range", settings.range);
    json.Read("horizon", settings.horizon);
    if (settings.range <= 0 || settings.horizon <= 0) json.Fail("the range and the horizon must be above 0");
    return settings;
}

void AvoidanceSimulator::OnEnable() {
    System<Navigation>().simulator = this;
}

void AvoidanceSimulator::Step(LiveList<AvoidanceAgent>& agents, float seconds) {
    m_members.clear();
    m_positions.clear();
    m_largestRadius = 0;
    agents.ForEach([&](AvoidanceAgent& agent) {
        if (agent.IsActive()) Enlist(agent, seconds);
    });
    m_nearest.reserve(Steering::kMostNeighbours);
    m_neighbours.reserve(Steering::kMostNeighbours);
    m_grid.Build(m_positions, m_settings.range);
    for (int index = 0; index < std::ssize(m_members); ++index) Steer(index, seconds);
}

void AvoidanceSimulator::Enlist(AvoidanceAgent& agent, float seconds) {
    const Vec2 position = OnGround(agent.GetNode().Position());
    // An agent just switched on has no last position, so it is measured against itself and counts
    // as still. `seconds` must be above 0.
    Vec2 velocity = (position - std::exchange(agent.m_lastPosition, position).value_or(position)) / seconds;
    if (glm::length(velocity) > kFastestWalk) velocity = Vec2(0);
    // Without a wish the right side is 0, so the comparison fails and the stall time starts over.
    const bool slow = glm::length(velocity) < glm::length(agent.m_wanted) * kStalledShare;
    agent.m_stalledTime = slow ? agent.m_stalledTime + seconds : 0;

    m_positions.push_back(position);
    m_members.push_back({.agent = &agent,
                         .node = &agent.GetNode(),
                         .velocity = velocity,
                         .radius = agent.radius,
                         .layer = agent.layer,
                         .mask = agent.mask,
                         .steers = agent.m_wanted != Vec2(0),
                         .reach = agent.m_reach,
                         .stalled = agent.m_stalledTime > kStalledTime,
                         .detouring = agent.m_side != Steering::Side::None});
    m_largestRadius = std::max(m_largestRadius, agent.radius);
}

bool AvoidanceSimulator::HasRightOfWay(int index, int overIndex) const {
    // The index settles equal reaches, so one of two members goes first and they cannot both wait
    // for each other.
    return std::pair(m_members[index].reach, index) < std::pair(m_members[overIndex].reach, overIndex);
}

std::span<const Steering::Neighbour> AvoidanceSimulator::NeighboursOf(int index) {
    const Member& self = m_members[index];
    const Vec2 position = m_positions[index];
    const Node* quarry = self.agent->m_quarry;
    m_nearest.clear();
    float widestGap = m_settings.range;
    // The range runs from edge to edge, so radii are added to get the distance between centres:
    // 1.2 with two radii of 0.5 gives 2.2. The largest radius stands for the other agent's, which
    // is known only inside the callback.
    m_grid.ForEachNear(position, m_settings.range + self.radius + m_largestRadius, [&](int otherIndex) {
        const Member& other = m_members[otherIndex];
        const float gap = glm::distance(position, m_positions[otherIndex]) - self.radius - other.radius;
        if (gap >= widestGap || otherIndex == index || !(self.mask & other.layer) || other.node == quarry) return;

        // Keeps the nearest few, in order.
        if (m_nearest.size() < Steering::kMostNeighbours) m_nearest.emplace_back();
        // In a full list the last slot holds the farthest neighbour, and it may be overwritten
        // because `widestGap` lets only closer ones through. With gaps 0.2 and 0.6 and a new 0.4,
        // the 0.6 shifts back and 0.4 goes between.
        auto place = m_nearest.end() - 1;
        for (; place != m_nearest.begin() && place[-1].first > gap; --place) *place = place[-1];
        *place = {gap, otherIndex};
        if (m_nearest.size() == Steering::kMostNeighbours) widestGap = m_nearest.back().first;
    });

    m_neighbours.clear();
    for (const auto& [gap, otherIndex] : m_nearest) {
        const Member& other = m_members[otherIndex];
        // A walker counts as standing only when it is stuck on a detour and has the right of way,
        // so two stuck walkers do not both take each other for fixed obstacles.
        const bool standing = other.steers ? other.stalled && other.detouring && HasRightOfWay(otherIndex, index)
                                           : glm::length(other.velocity) < kStandingSpeed;
        m_neighbours.push_back({.offset = m_positions[otherIndex] - position,
                                .velocity = other.velocity,
                                .clearance = self.radius + other.radius,
                                .yields = other.steers && (other.mask & self.layer),
                                .standing = standing});
    }
    return m_neighbours;
}

Vec2 AvoidanceSimulator::WayBack(int index) const {
    Vec2 away(0);
    // Reads the list that `NeighboursOf` left behind, so that call must come first, for the same
    // index.
    for (const auto& [gap, otherIndex] : m_nearest) {
        const Member& other = m_members[otherIndex];
        if (gap < kPressingGap && other.stalled && !other.detouring && HasRightOfWay(otherIndex, index)) {
            away += Normalized(m_positions[index] - m_positions[otherIndex]);
        }
    }
    return Normalized(away);
}

void AvoidanceSimulator::Steer(int index, float seconds) {
    using Steering::Side;
    const Member& self = m_members[index];
    AvoidanceAgent& agent = *self.agent;
    agent.m_backingTime -= seconds;
    if (!self.steers) {
        agent.m_side = Side::None;
        return;
    }
    if (self.detouring && agent.m_stalledTime > kPatience) {
        agent.m_side = agent.m_side == Side::Left ? Side::Right : Side::Left;
        // Starting again from 0.25 rather than 0 gives the new side about 0.75 seconds of stalling
        // before the next switch.
        agent.m_stalledTime = kStalledTime;
    }

    const std::span<const Steering::Neighbour> neighbours = NeighboursOf(index);
    if (const Vec2 wayBack = self.stalled ? WayBack(index) : Vec2(0); wayBack != Vec2(0)) {
        agent.m_wayBack = wayBack;
        agent.m_backingTime = kBackingTime;
    }
    const float speed = glm::length(agent.m_wanted);
    // While the backing time lasts, walking back at 0.4 of the wanted speed replaces the detour,
    // and the side stays as it was. `speed` is not 0 here, because members without a wish have
    // already returned.
    const Vec2 heading = agent.m_backingTime > 0
                             ? agent.m_wayBack * kBackingShare
                             : Steering::Detour(agent.m_wanted / speed, self.reach, neighbours, agent.m_side);
    agent.m_safe = Steering::SafeVelocity(self.velocity, heading * speed, m_settings.horizon, neighbours);
}

}  // namespace Engine
