/*
 * Shapes a text to fit its node's box and paints it glyph by glyph, in up to three passes.
 * Measuring and painting both go through Layout(), which keeps its result and shapes again only
 * when the text, the font language or the frame made from the style and the box has changed. That
 * cache is mutable, so const calls such as TextArea may rebuild it. PaintLayer then joins the
 * layout with glyph pictures, letter poses and colours.
 */
#include "Engine/ui/Label.h"

#include <cmath>

#include "Engine/core/Json.h"
#include "Engine/core/System.h"
#include "Engine/scene/Node.h"
#include "Engine/text/Fonts.h"
#include "Engine/ui/draw/Canvas.h"
#include "Engine/ui/draw/GlyphCache.h"
#include "Engine/ui/layout/Attachment.h"
#include "Engine/ui/layout/Box.h"

namespace Engine {
namespace {

/// Where the gradient of a letter runs, in ems above the baseline.
constexpr float kShadeTop = 0.72F;
/// How far a text may shrink, unless its template says otherwise.
constexpr float kLeastShrink = 0.5F;

// Red sits in the highest byte and alpha in the lowest: 0xFF800040 gives roughly 1, 0.5, 0 and
// 0.25.
Color FromMark(std::uint32_t rgba) {
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

/// One pass over the glyphs: the shadow, the outline or the letters themselves.
struct Label::Layer {
    Vec2 offset;
    float spread;
    bool isInk;
};

Label::Settings Label::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("text", settings.text);
    json.Read("color", settings.color);
    json.Read("alpha", settings.alpha);
    json.Read("size", settings.style.fontSize);
    // Must come after the size is read, as the default depends on it: size 40 without minSize may
    // shrink to 20.
    settings.style.minFontSize = json.Get("minSize", settings.style.fontSize * kLeastShrink);
    json.Read("lines", settings.style.maxLines);
    json.Read("spacing", settings.style.lineSpacing);
    if (const auto side = json.Find("align")) settings.style.align = Anchor::ReadSide(*side);
    json.Read("shade", settings.style.shade);
    json.Read("outline", settings.style.outline);
    json.Read("outlineColor", settings.style.outlineColor);
    json.Read("shadow", settings.style.shadow);
    return settings;
}

Label::Label(const Settings& settings) : style(settings.style), m_text(settings.text) {
    color = settings.color;
    alpha = settings.alpha;
}

void Label::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    // The frame that Layout compares does not hold the text, so a new text must drop the old
    // layout here.
    m_layout.reset();
}

Vec2 Label::BoxSize() const {
    Box* box = GetNode().GetComponent<Box>();
    return box ? box->Size() : Vec2(0);
}

const TextLayout& Label::Layout() const {
    const TextFrame frame{style.fontSize, style.minFontSize, BoxSize(),
                          style.maxLines, style.lineSpacing, style.align.x};
    Fonts& fonts = System<Fonts>();
    if (!m_layout || frame != m_layoutFrame || fonts.Language() != m_layoutLanguage) {
        m_layout = TextLayout::Make(fonts, m_text, frame);
        m_layoutFrame = frame;
        m_layoutLanguage = fonts.Language();
    }
    return *m_layout;
}

Rect Label::TextArea() const {
    const Vec2 size = Layout().size;
    // In a box 200 wide, a text 80 wide with align.x -1 gets its centre at -60 and runs from -100
    // to -20, flush left. Without a Box the size counts as 0, and the same text runs rightwards
    // from the node's origin.
    return Rect::Around(style.align * (BoxSize() - size) / 2.0F, size);
}

void Label::Paint(Canvas& canvas) const {
    if (m_text.empty()) return;
    // The outline and the shadow shrink with the letters.
    const float shrink = Layout().fontSize / style.fontSize;
    const float outline = style.outline * shrink;
    // The passes run from back to front. The shadow takes the outline's spread as well, so it
    // matches the outlined letters.
    if (style.shadow != Vec2(0)) PaintLayer(canvas, {style.shadow * shrink, outline, true});
    if (outline > 0) PaintLayer(canvas, {Vec2(0), outline, true});
    PaintLayer(canvas, {Vec2(0), 0, false});
}

void Label::PaintLayer(Canvas& canvas, const Layer& layer) const {
    const TextLayout& layout = Layout();
    const Vec2 origin = TextArea().Center() + layer.offset;
    const float density = canvas.SteadyPixelsPerUnit();
    GlyphCache& cache = System<GlyphCache>();

    for (const PlacedGlyph& glyph : layout.glyphs) {
        const auto letter = static_cast<std::size_t>(glyph.letter);
        const LetterPose pose = letter < letterPoses.size() ? letterPoses[letter] : LetterPose{};
        const GlyphPicture& picture =
            cache.Get(*glyph.face, glyph.id, layout.fontSize * density, layer.spread * density);
        if (!picture.entry.page || pose.alpha <= 0) continue;

        const Vec2 pen = canvas.OnPixelRow(origin + glyph.pen);
        // Glyph pictures are measured in pixels; dividing by the density returns them to layout
        // units.
        const Rect area = Rect{picture.pixels.min / density, picture.pixels.max / density}.Moved(pen);
        Brush brush{.texture = picture.entry.page, .color = style.outlineColor};
        if (!layer.isInk) {
            // Unmarked letters start at alpha 1 because color.a is multiplied in below for each
            // pass; using it here too would fade them twice.
            brush.color = glyph.color ? FromMark(*glyph.color) : Color(Vec3(color), 1);
            brush.shade = {style.shade, pen.y + kShadeTop * layout.fontSize, pen.y};
        }
        brush.color.a *= color.a * pose.alpha;
        const Affine posed = Affine::Zoom(origin + glyph.center, pose.scale, pose.offset);
        canvas.Fill(Patch(posed.Bounds(area), picture.entry.uv), brush);
    }
}

}  // namespace Engine
