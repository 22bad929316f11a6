/*
 * Gives the interface its rectangle: a plain value whose operations return new rectangles and
 * leave the old one as it was. Emptiness is expressed by a min above its max, which lets Joined
 * and Intersected work without special cases.
 */
#pragma once

#include <limits>

#include "Engine/core/Math.h"

namespace Engine {

/// An upright rectangle, y up. The default one is empty, and joining anything to it yields that thing.
struct Rect {
    // The extremes are swapped so that the first Joined replaces both corners. Size overflows to
    // minus infinity on this value, so test IsEmpty first.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    // A single point, with min equal to max, is not empty; hence rectangles that merely touch do
    // overlap.
    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    bool Contains(Vec2 point) const { return Contains(Rect{point, point}); }
    bool Contains(const Rect& other) const {
        return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Intersected(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
