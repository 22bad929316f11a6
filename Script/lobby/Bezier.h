#pragma once

#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// A cubic curve from `p0` to `p3`, drawn towards `p1` and `p2`.
struct Bezier {
    Vec3 p0;
    Vec3 p1;
    Vec3 p2;
    Vec3 p3;

    /// Beyond 0..1 the curve runs on past its ends.
    Vec3 GetPointAtTime(float t) const {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
};

}  // namespace VOzizevode
