#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/text/Coverage.h"

namespace Engine {

class FontFace;

/// One glyph of a shaped text. Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;     ///< 0 is the face's sign for a character that it lacks.
    std::size_t cluster = 0;  ///< The first of the characters that this glyph stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// One font file: shapes runs of characters and rasterises its glyphs.
class FontFace {
public:
    /// Adjustments, in ems, that make faces of different designs look like one family.
    struct Style {
        float scale = 1;
        float extraWeight = 0;
        float lineHeight = 1.2F;
    };

    /// Throws std::runtime_error when the file is not a font.
    FontFace(const std::filesystem::path& file, Style style);
    ~FontFace();

    bool Has(char32_t character) const;
    float LineHeight() const { return m_style.lineHeight; }

    /// Appends the glyphs of text[begin, end); the characters around the run serve as its context.
    void Shape(std::u32string_view text, std::size_t begin, std::size_t end, const std::string& language,
               std::vector<ShapedGlyph>& glyphs) const;

    Coverage Rasterise(std::uint32_t glyph, float pixelsPerEm) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Style m_style;
};

}  // namespace Engine
