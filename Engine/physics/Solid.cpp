#include "Engine/physics/Solid.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float kTiny = 1e-6f;

/// Where the segment center ± halfAxis comes closest to a point, from -1 to 1.
float Along(Vec3 center, Vec3 halfAxis, Vec3 point) {
    const float lengthSq = glm::dot(halfAxis, halfAxis);
    return lengthSq > kTiny ? std::clamp(glm::dot(point - center, halfAxis) / lengthSq, -1.0f, 1.0f) : 0.0f;
}

Vec3 ClosestOnSegment(const Solid& round, Vec3 point) {
    return round.center + round.halfAxis * Along(round.center, round.halfAxis, point);
}

Separation RoundFromRound(const Solid& a, const Solid& b) {
    Vec3 onA = a.center;
    const Vec3 across = glm::cross(a.halfAxis, b.halfAxis);
    if (const float acrossSq = glm::dot(across, across); acrossSq > kTiny) {
        const float t = glm::dot(glm::cross(b.center - a.center, b.halfAxis), across) / acrossSq;
        onA += a.halfAxis * std::clamp(t, -1.0f, 1.0f);
    }
    const Vec3 onB = ClosestOnSegment(b, onA);
    const Vec3 apart = ClosestOnSegment(a, onB) - onB;
    const float distance = glm::length(apart);
    return {distance - a.radius - b.radius, distance > kTiny ? apart / distance : Vec3(1, 0, 0)};
}

/// The shortest vector from a box round the origin to a segment.
Vec3 FromBoxToSegment(Vec3 halfSize, Vec3 center, Vec3 halfAxis) {
    const auto outsideAt = [&](float t) {
        const Vec3 point = center + halfAxis * t;
        return point - glm::clamp(point, -halfSize, halfSize);
    };
    // The distance is convex along the segment, so its slope says on which side the minimum lies. For a segment
    // that runs along an axis of the box, as a standing character's does, the first guess is already right.
    constexpr int kMostHalvings = 16;
    float low = -1;
    float high = 1;
    float t = Along(center, halfAxis, Vec3(0));
    for (int i = 0; i < kMostHalvings && low < high; ++i) {
        const float slope = glm::dot(outsideAt(t), halfAxis);
        if (std::abs(slope) < kTiny) break;
        (slope > 0 ? high : low) = t;
        t = (low + high) / 2;
    }
    return outsideAt(t);
}

Separation RoundFromBox(const Solid& round, const Solid& box) {
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 center = toBox * (round.center - box.center);
    const Vec3 halfAxis = toBox * round.halfAxis;
    const Vec3 apart = FromBoxToSegment(box.halfSize, center, halfAxis);
    if (const float distance = glm::length(apart); distance > 1e-4f) {
        return {distance - round.radius, box.rotation * (apart / distance)};
    }

    // The segment itself is inside: it leaves through the nearest face.
    const Vec3 depth = box.halfSize + glm::abs(halfAxis) - glm::abs(center);
    const int axis = depth.x < std::min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal(0);
    normal[axis] = center[axis] < 0 ? -1.0f : 1.0f;
    return {-depth[axis] - round.radius, box.rotation * normal};
}

}  // namespace

Vec3 Solid::Extent() const {
    if (!isBox) return glm::abs(halfAxis) + radius;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

float Solid::Thickness() const {
    return isBox ? std::min({halfSize.x, halfSize.y, halfSize.z}) : radius;
}

Separation Separate(const Solid& first, const Solid& second) {
    if (second.isBox) return RoundFromBox(first, second);
    if (!first.isBox) return RoundFromRound(first, second);
    const Separation reversed = RoundFromBox(second, first);
    return {reversed.distance, -reversed.normal};
}

}  // namespace Engine
