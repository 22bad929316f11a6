#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "Engine/ui/draw/Atlas.h"

namespace Engine {

class FontFace;

struct GlyphPicture {
    AtlasEntry entry;
    Rect pixels;  ///< From the pen, y up.
};

/// Glyphs and their outlines, rasterised into the atlas at the size they have on the screen. Only while drawing.
class GlyphCache {
public:
    /// `spread` grows the glyph on all sides. Both sizes are pixels.
    const GlyphPicture& Get(const FontFace& face, std::uint32_t glyph, float pixelsPerEm, float spread);

private:
    std::map<std::tuple<std::uint32_t, long, long, const FontFace*>, GlyphPicture> m_pictures;
    int m_atlasGeneration = 0;
};

}  // namespace Engine
