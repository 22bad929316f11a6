#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/text/FontFace.h"
#include "Engine/text/LineBreaker.h"

namespace Engine {

/// The typeface of all text: a chain of faces, of which each character takes the first that has it.
/// Reach it as `System<Fonts>()`.
class Fonts {
public:
    /// Chooses among the regional forms of Han characters. `code` is a language tag such as "ja", "ko" or "zh-TW".
    /// Labels that are showing follow.
    void SetLanguage(std::string_view code);
    const std::string& Language() const { return m_language; }

    /// The glyphs of a text in reading order. A line feed yields one glyph without a face.
    std::vector<ShapedGlyph> Shape(std::u32string_view text);

    /// For each character, whether a new line may start with it.
    std::vector<bool> BreakOpportunities(std::u32string_view text);

private:
    struct Link {
        std::string_view language;
        std::unique_ptr<FontFace> face;
    };

    void Load();
    const FontFace* FaceFor(char32_t character, const FontFace* previous) const;

    std::string m_language = "en";
    std::vector<Link> m_chain;  ///< Loaded with the first text.
    std::unique_ptr<LineBreaker> m_breaker;
};

}  // namespace Engine
