/*
 * Splits a text into runs that one face can draw, and has each face shape its own runs. FaceFor
 * picks the face of a character from the chain, which Shape loads on first use. The language
 * steers both that choice and the shaping, and is read anew on each call, so changing it needs no
 * reload.
 */
#include "Engine/text/Fonts.h"

#include <unicode/uchar.h>

#include <stdexcept>

#include "Engine/core/Resources.h"

namespace Engine {
namespace {

struct FaceSource {
    std::string_view path;
    std::string_view language;  ///< The language for which this face goes before the other regional ones.
    FontFace::Style style;
};

// The order is the priority: where the language does not decide, the first face that has a
// character draws it.
constexpr FaceSource kFaces[] = {
    {"Fonts/Rounded", "", {.scale = 0.92F, .extraWeight = 0.04F}},
    {"Fonts/Sans", "", {}},
    {"Fonts/Thai", "", {.scale = 1.05F, .lineHeight = 1.38F}},
    {"Fonts/Devanagari", "", {.scale = 1.05F, .lineHeight = 1.34F}},
    {"Fonts/Japanese", "ja", {.scale = 0.96F, .extraWeight = 0.008F}},
    {"Fonts/Chinese", "zh", {.scale = 0.96F, .extraWeight = 0.008F}},
    {"Fonts/Korean", "ko", {.scale = 0.98F, .extraWeight = 0.012F}},
};

/// Combining marks and joiners are shaped together with the character before them.
bool IsMark(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

bool IsInvisible(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

void Fonts::SetLanguage(std::string_view code) {
    m_language = code;
}

void Fonts::Load() {
    std::vector<Link> chain;
    for (const FaceSource& source : kFaces) {
        const auto file = Resources::FindFile(source.path, ".font");
        if (!file) throw std::runtime_error("the font " + std::string(source.path) + " is missing");
        chain.push_back({source.language, std::make_unique<FontFace>(*file, source.style)});
    }
    // The chain is replaced only once it is complete. A throw above leaves it empty, and the next
    // Shape tries again.
    m_chain = std::move(chain);
}

const FontFace* Fonts::FaceFor(char32_t character, const FontFace* previous) const {
    if (character == '\n') return nullptr;
    // An invisible character stays even if the face lacks it, but a mark stays only if the face
    // has it.
    if (previous && (IsInvisible(character) || (IsMark(character) && previous->Has(character)))) return previous;
    const FontFace* foreign = nullptr;
    for (const Link& link : m_chain) {
        if (!link.face->Has(character)) continue;
        // With "zh-TW", a character that only the regional faces have goes to Chinese, although
        // Japanese stands earlier and was noted as the fallback.
        if (m_language.starts_with(link.language)) return link.face.get();
        if (!foreign) foreign = link.face.get();
    }
    // A character that no face has goes to the first one, which shows its glyph 0.
    return foreign ? foreign : m_chain.front().face.get();
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
    if (m_chain.empty()) Load();
    std::vector<ShapedGlyph> glyphs;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        // Taking one character at once guarantees progress. "Hi\nyo" gives the run [0, 2), a line
        // feed with cluster 2, and the run [3, 5).
        const FontFace* face = FaceFor(text[end++], nullptr);
        if (!face) {
            glyphs.push_back({.cluster = begin});
            continue;
        }
        while (end < text.size() && FaceFor(text[end], face) == face) ++end;
        face->Shape(text, begin, end, m_language, glyphs);
    }
    return glyphs;
}

std::vector<bool> Fonts::BreakOpportunities(std::u32string_view text) {
    if (!m_breaker) m_breaker = std::make_unique<LineBreaker>();
    return m_breaker->Opportunities(text);
}

}  // namespace Engine
