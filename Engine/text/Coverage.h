#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// How much of each pixel a glyph covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> pixels;

    /// Zero outside the picture.
    std::uint8_t At(int x, int y) const;

    /// The shape grown on all sides by `radius` pixels, with round corners: what lies under a glyph as its outline.
    Coverage Spread(float radius) const;
};

}  // namespace Engine
