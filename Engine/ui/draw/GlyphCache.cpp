#include "Engine/ui/draw/GlyphCache.h"

#include <utility>

#include "Engine/core/System.h"
#include "Engine/render/Image.h"
#include "Engine/text/FontFace.h"

namespace Engine {
namespace {

/// Sizes that differ by less than this share a picture.
constexpr float kSizeStep = 0.25F;

/// White, with a clear pixel all round for the edge to fade into.
GlyphPicture Pack(const Coverage& coverage, Atlas& atlas) {
    if (coverage.pixels.empty()) return {};
    Image image{{coverage.width + 2, coverage.height + 2}, {}};
    for (int y = -1; y <= coverage.height; ++y) {
        for (int x = -1; x <= coverage.width; ++x) image.pixels.insert(image.pixels.end(), 4, coverage.At(x, y));
    }
    const Vec2 bottomLeft(coverage.left - 1, coverage.top - coverage.height - 1);
    return {atlas.Add(image), {bottomLeft, bottomLeft + Vec2(image.size)}};
}

}  // namespace

const GlyphPicture& GlyphCache::Get(const FontFace& face, std::uint32_t glyph, float pixelsPerEm, float spread) {
    Atlas& atlas = System<Atlas>();
    if (std::exchange(m_atlasGeneration, atlas.Generation()) != atlas.Generation()) m_pictures.clear();

    const auto [entry, isNew] =
        m_pictures.try_emplace({glyph, std::lround(pixelsPerEm / kSizeStep), std::lround(spread / kSizeStep), &face});
    if (isNew) entry->second = Pack(face.Rasterise(glyph, pixelsPerEm).Spread(spread), atlas);
    return entry->second;
}

}  // namespace Engine
