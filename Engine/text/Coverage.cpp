#include "Engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::uint8_t kSolid = 255;

bool IsInterior(const Coverage& shape, int x, int y) {
    return std::min({shape.At(x, y), shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1), shape.At(x, y + 1)}) ==
           kSolid;
}

/// Adds a disc with a smooth edge, which must lie inside the target.
void StampDisc(Coverage& target, int centerX, int centerY, float radius) {
    const int reach = static_cast<int>(radius);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float cover = std::clamp(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0F, 1.0F);
            std::uint8_t& pixel = target.pixels[(centerY + dy) * target.width + centerX + dx];
            pixel = std::max(pixel, static_cast<std::uint8_t>(cover * kSolid));
        }
    }
}

}  // namespace

std::uint8_t Coverage::At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : 0;
}

Coverage Coverage::Spread(float radius) const {
    if (pixels.empty() || radius <= 0) return *this;
    const int margin = static_cast<int>(radius) + 1;
    Coverage grown{width + 2 * margin, height + 2 * margin, left - margin, top + margin, {}};
    grown.pixels.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            // A pixel's coverage tells how far into it the true edge lies, which keeps the grown edge smooth.
            const float reach = IsInterior(*this, x, y) ? 1 : radius + static_cast<float>(At(x, y)) / kSolid;
            StampDisc(grown, x + margin, y + margin, reach);
        }
    }
    return grown;
}

}  // namespace Engine
