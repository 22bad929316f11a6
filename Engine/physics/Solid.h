// The geometry of a collider in the world, and how far two of them are apart.
#pragma once

#include "Engine/core/Math.h"

namespace Engine {

/// A box, or everything within `radius` of a line segment: a capsule, or a sphere when the segment has no length.
struct Solid {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};  ///< of a box
    Vec3 halfSize{0};           ///< of a box
    Vec3 halfAxis{0};           ///< of a capsule: from its centre to one end of its segment
    float radius = 0;
    bool isBox = false;

    static Solid Box(Vec3 center, Quat rotation, Vec3 halfSize) {
        return {.center = center, .rotation = rotation, .halfSize = halfSize, .isBox = true};
    }
    static Solid Capsule(Vec3 center, Vec3 halfAxis, float radius) {
        return {.center = center, .halfAxis = halfAxis, .radius = radius};
    }
    static Solid Capsule(Vec3 center, Vec3 direction, float height, float radius) {
        return Capsule(center, direction * std::max(height / 2 - radius, 0.0F), radius);
    }

    /// Half the size of the axis-aligned box around it.
    Vec3 Extent() const;
    /// The radius of the largest sphere inside it.
    float Thickness() const;
};

struct Separation {
    float distance;  ///< between the surfaces; negative by the depth of an overlap
    Vec3 normal;     ///< the direction in which the first solid leaves the second
};

/// At least one of the two must be round.
Separation Separate(const Solid& first, const Solid& second);

}  // namespace Engine
