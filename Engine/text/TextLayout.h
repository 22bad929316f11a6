#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/text/Markup.h"

namespace Engine {

class FontFace;
class Fonts;

/// What a text has to fit into. A width, height or number of lines of 0 sets no limit.
struct TextFrame {
    float fontSize = 28;
    float minFontSize = 14;
    Vec2 size{0};
    int maxLines = 0;
    float lineSpacing = 1;
    float align = 0;  ///< Of each line within the block: -1 left, 0 centred, 1 right.

    bool operator==(const TextFrame&) const = default;
};

struct PlacedGlyph {
    const FontFace* face;
    std::uint32_t id;
    Vec2 pen;     ///< From the centre of the block, y up.
    Vec2 center;  ///< Of the letter that the glyph is part of.
    int letter;   ///< Counts what a reader takes for letters: a base and its marks share a number.
    MarkColor color;
};

/// A text shaped, broken into lines and shrunk until it fits its frame.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Without the spaces.
    Vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    int letterCount = 0;
    bool isCutOff = false;     ///< Even at the least size the end of the text had to be left out.
    bool lacksGlyphs = false;  ///< No face has one of the characters.

    /// Words are kept whole for as long as shrinking can make room for them.
    static TextLayout Make(Fonts& fonts, std::string_view markedUtf8, const TextFrame& frame);
};

}  // namespace Engine
