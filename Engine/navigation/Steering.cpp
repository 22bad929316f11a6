#include "Engine/navigation/Steering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Engine::Steering {
namespace {

constexpr float kTiny = 1e-5f;
/// Passing a little wide keeps a heading along someone's edge from counting as blocked by them.
constexpr float kBerth = 1.05f;
/// The cosine of the widest detour worth taking.
constexpr float kWidestDetour = -0.9f;
/// The time in which overlapping walkers try to be apart again.
constexpr float kPartingTime = 0.25f;
/// Two walkers who meet exactly head-on would wait for each other; all keep to one side by this share of their speed.
constexpr float kKeepToOneSide = 0.12f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
Vec2 LeftOf(Vec2 v) {
    return {-v.y, v.x};
}

/// The heading that grazes a circle on the given side; from inside the circle, the heading along its edge.
Vec2 Tangent(Vec2 center, float radius, Side side) {
    const float distanceSq = std::max(glm::dot(center, center), kTiny);
    radius = std::min(radius, std::sqrt(distanceSq));
    const float leg = std::sqrt(std::max(distanceSq - radius * radius, 0.0f));
    return (center * leg + LeftOf(center) * (radius * static_cast<float>(side))) / distanceSq;
}

const Neighbour* FindBlocker(Vec2 heading, float reach, std::span<const Neighbour> neighbours) {
    for (const Neighbour& other : neighbours) {
        if (!other.standing) continue;
        const float ahead = glm::dot(other.offset, heading);
        if (ahead > 0.01f && ahead < reach && std::abs(Cross(heading, other.offset)) < other.clearance) return &other;
    }
    return nullptr;
}

std::optional<Vec2> FreeHeading(Vec2 wanted, float reach, std::span<const Neighbour> neighbours, Side side) {
    Vec2 heading = wanted;
    for (size_t turn = 0; turn <= neighbours.size(); ++turn) {
        const Neighbour* blocker = FindBlocker(heading, reach, neighbours);
        if (!blocker) return heading;
        heading = Tangent(blocker->offset, blocker->clearance * kBerth, side);
        if (glm::dot(heading, wanted) < kWidestDetour) break;
    }
    return std::nullopt;
}

/// The velocities v with dot(v, normal) >= offset.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

HalfPlane AllowedBy(const Neighbour& other, Vec2 current, float horizon) {
    const Vec2 closing = current - other.velocity;
    const float distance = glm::length(other.offset);
    const bool overlapping = distance <= other.clearance;
    const float time = overlapping ? kPartingTime : horizon;

    // The velocities that collide form a cone with a rounded tip; find the point of its edge nearest to `closing`.
    const Vec2 fromTip = closing - other.offset / time;
    const float tipDistance = glm::length(fromTip);
    Vec2 normal;
    float change;
    if (overlapping || glm::dot(fromTip, other.offset) < -other.clearance * tipDistance) {
        normal = tipDistance > kTiny ? fromTip / tipDistance : Vec2(1, 0);
        change = other.clearance / time - tipDistance;
    } else {
        const Side side = Cross(other.offset, fromTip) > 0 ? Side::Left : Side::Right;
        normal = LeftOf(Tangent(other.offset, other.clearance, side)) * static_cast<float>(side);
        change = -glm::dot(closing, normal);
    }
    return {normal, glm::dot(current, normal) + change * (other.yields ? 0.5f : 1.0f)};
}

/// The point nearest to `wanted` on the border of `plane` that obeys the speed limit and the `earlier` planes.
std::optional<Vec2> BestOnBorder(const HalfPlane& plane, std::span<const HalfPlane> earlier, Vec2 wanted, float speed) {
    if (std::abs(plane.offset) > speed) return std::nullopt;
    const Vec2 origin = plane.normal * plane.offset;
    const Vec2 along = LeftOf(plane.normal);
    float high = std::sqrt(speed * speed - plane.offset * plane.offset);
    float low = -high;
    for (const HalfPlane& other : earlier) {
        const float slope = glm::dot(along, other.normal);
        const float shortfall = other.offset - glm::dot(origin, other.normal);
        if (slope > kTiny) {
            low = std::max(low, shortfall / slope);
        } else if (slope < -kTiny) {
            high = std::min(high, shortfall / slope);
        } else if (shortfall > 0) {
            return std::nullopt;
        }
    }
    if (low > high) return std::nullopt;
    return origin + along * std::clamp(glm::dot(wanted, along), low, high);
}

std::optional<Vec2> Solve(std::span<const HalfPlane> planes, Vec2 wanted, float speed) {
    std::optional<Vec2> best = wanted;
    for (size_t i = 0; best && i < planes.size(); ++i) {
        if (glm::dot(*best, planes[i].normal) >= planes[i].offset) continue;
        best = BestOnBorder(planes[i], planes.first(i), wanted, speed);
    }
    return best;
}

}  // namespace

Vec2 Detour(Vec2 wanted, float reach, std::span<const Neighbour> neighbours, Side& side) {
    if (!FindBlocker(wanted, reach, neighbours)) {
        side = Side::None;
        return wanted;
    }
    if (side != Side::None) return FreeHeading(wanted, reach, neighbours, side).value_or(wanted);

    const std::optional<Vec2> left = FreeHeading(wanted, reach, neighbours, Side::Left);
    const std::optional<Vec2> right = FreeHeading(wanted, reach, neighbours, Side::Right);
    side = !right || (left && glm::dot(*left, wanted) > glm::dot(*right, wanted)) ? Side::Left : Side::Right;
    return (side == Side::Left ? left : right).value_or(wanted);
}

Vec2 SafeVelocity(Vec2 current, Vec2 wanted, float horizon, std::span<const Neighbour> neighbours) {
    std::array<HalfPlane, kMostNeighbours> storage;
    const std::span<HalfPlane> planes(storage.data(), std::min(neighbours.size(), storage.size()));
    const float speed = glm::length(wanted);
    bool oncoming = false;
    for (size_t i = 0; i < planes.size(); ++i) {
        planes[i] = AllowedBy(neighbours[i], current, horizon);
        oncoming |= glm::dot(wanted, planes[i].normal) < planes[i].offset && !neighbours[i].standing &&
                    glm::dot(neighbours[i].velocity, wanted) <= 0;
    }
    if (oncoming) wanted = (wanted - LeftOf(wanted) * kKeepToOneSide) / std::hypot(1.0f, kKeepToOneSide);
    if (const std::optional<Vec2> velocity = Solve(planes, wanted, speed)) return *velocity;

    // In a crush not everyone can be given room. Then it is enough not to make it worse, which standing still meets.
    for (HalfPlane& plane : planes) plane.offset = std::min(plane.offset, 0.0f);
    return Solve(planes, wanted, speed).value_or(Vec2(0));
}

}  // namespace Engine::Steering
