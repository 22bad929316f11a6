#pragma once

#include "Engine/ui/Rect.h"

namespace Engine {

/// A transform of the plane: what is left of a node's matrix when it is seen flat, along z.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    /// Scales about `center`, then moves by `offset`.
    static Affine Zoom(Vec2 center, float scale, Vec2 offset) {
        return {{scale, 0}, {0, scale}, center * (1 - scale) + offset};
    }

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        if (rect.IsEmpty()) return rect;
        return Rect::Around(Point(rect.Center()), glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y);
    }

    /// A transform that flattens the plane has no inverse, and yields the one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace Engine
