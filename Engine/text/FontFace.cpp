/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same font file. Both
 * number glyphs by their index in the font, so an id from Shape can go straight to Rasterise.
 * Shape works in ems and knows no size, while Rasterise sets the size on every call. Both are
 * const yet write to the shared handles, so calls on one face must not overlap.
 */
#include "Engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct FontFace::Handles {
    // Members are destroyed in reverse order, so the face goes before the library that it belongs
    // to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace(const std::filesystem::path& file, Style style)
    : m_handles(std::make_unique<Handles>()), m_style(style) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &outlines) == 0;
    // The handles take ownership before the check, so that a library that did open is released
    // when the constructor throws.
    m_handles->library.reset(library);
    m_handles->outlines.reset(outlines);
    if (!opened) throw std::runtime_error("cannot read the font " + file.string());

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the
    // local owners may go. No scale is set, which leaves positions in font units.
    m_handles->shaper.reset(hb_font_create(face.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_handles->shaper.get(), character, &glyph);
}

void FontFace::Shape(std::u32string_view text, std::size_t begin, std::size_t end, const std::string& language,
                     std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = m_handles->buffer.get();
    hb_buffer_reset(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Clusters count from the start of the whole text, not of the run: the run [3, 7) yields
    // clusters from 3 to 6.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const auto toEms = [&](hb_position_t units) {
        // At 1000 units per em and a scale of 0.92, 500 units become 0.46 em.
        return static_cast<float>(units) * m_style.scale / m_handles->outlines->units_per_EM;
    };
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, toEms(positions[i].x_advance),
                          toEms(positions[i].x_offset), toEms(positions[i].y_offset)});
    }
}

Coverage FontFace::Rasterise(std::uint32_t glyph, float pixelsPerEm) const {
    FT_Face face = m_handles->outlines.get();
    // The zeros make the width follow the height and the resolution 72 dpi, at which a point is a
    // pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm * m_style.scale), 0, 0) != 0) return {};
    // Emboldening needs an outline, so embedded bitmaps are refused.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    // Emboldening grows a glyph up and to the right; half of that is taken back.
    const FT_Pos weight = ToFixed(pixelsPerEm * m_style.extraWeight);
    // At 50 pixels per em, an extra weight of 0.04 is 2 pixels, or 128 units; the shift takes back
    // 64.
    FT_Outline_Embolden(&face->glyph->outline, weight);
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{static_cast<int>(bitmap.width),
                      static_cast<int>(bitmap.rows),
                      face->glyph->bitmap_left,
                      face->glyph->bitmap_top,
                      {}};
    for (int y = 0; y < coverage.height; ++y) {
        // The pitch is signed and may exceed the width, so rows are copied one by one without
        // their padding.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace Engine
