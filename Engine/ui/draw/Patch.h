#pragma once

#include <array>
#include <span>

#include "Engine/ui/Rect.h"

namespace Engine {

/// A convex piece of a picture: a rectangle, or what is left of one after up to two straight cuts.
class Patch {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// `uv.min` goes to `area.min` and `uv.max` to `area.max`.
    Patch(const Rect& area, const Rect& uv);

    /// The part on that side of the line through `point` to which `normal` points.
    Patch Cut(Vec2 point, Vec2 normal) const;

    /// In order round the edge; fewer than three when nothing is left.
    std::span<const Corner> Corners() const { return {m_corners.data(), m_count}; }

private:
    Patch() = default;
    void Add(const Corner& corner);

    std::array<Corner, 6> m_corners{};
    std::size_t m_count = 0;
};

}  // namespace Engine
