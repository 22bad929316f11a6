/*
 * Lays out a marked text in a frame by trying ever smaller font sizes. Paragraph shapes the text
 * once, in ems, so trying a size only means dividing the frame by it and breaking the lines again.
 * Fit accepts the first size at which whole words fit both ways; failing that, it splits words at
 * the least size and cuts off surplus lines. Place then turns ems into pixels around the centre of
 * the block.
 */
#include "Engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "Engine/text/Fonts.h"

namespace Engine {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 1;
/// From the middle of a line down to its baseline, in ems: capitals and digits stand centred.
constexpr float kBaselineDrop = 0.36F;

/// The glyphs [begin, end), without trailing spaces, and their width in ems.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

enum class Words { Whole, MaySplit };

/// A text that is shaped once and can then be broken into lines at any size.
class Paragraph {
public:
    Paragraph(Fonts& fonts, std::string_view markedUtf8, const TextFrame& frame)
        : m_fonts(fonts), m_frame(frame), m_text(ParseMarkup(markedUtf8)), m_glyphs(fonts.Shape(m_text.characters)) {
        for (const ShapedGlyph& glyph : m_glyphs) {
            // The tallest face sets the pitch of all lines, which never falls below 1 em however
            // small the spacing.
            if (glyph.face) m_lineHeight = std::max(m_lineHeight, glyph.face->LineHeight() * frame.lineSpacing);
        }
    }

    TextLayout Fit() {
        // A minimum above the wanted size is ignored, so that at least the wanted size is tried.
        const float least = std::min(m_frame.minFontSize, m_frame.fontSize);
        for (float size = m_frame.fontSize; size >= least; size -= kShrinkStep) {
            const std::vector<Line> lines = Break(WidthAt(size), Words::Whole);
            if (lines.size() <= LinesAt(size) && Widest(lines) <= WidthAt(size)) return Place(lines, size);
        }
        std::vector<Line> lines = Break(WidthAt(least), Words::MaySplit);
        const bool isCutOff = lines.size() > LinesAt(least);
        // LinesAt gives at least 1, so the first line stays.
        if (isCutOff) lines.resize(LinesAt(least));
        TextLayout layout = Place(lines, least);
        layout.isCutOff = isCutOff;
        return layout;
    }

private:
    // A width of 280 holds 10 em at size 28 and 20 em at size 14.
    float WidthAt(float fontSize) const { return m_frame.size.x > 0 ? m_frame.size.x / fontSize : kNoLimit; }

    /// The first line always has room, and needs only its own em: leading lies between lines.
    std::size_t LinesAt(float fontSize) const {
        // Each line uses up at least one glyph, so this many lines are never reached and stand for
        // no limit.
        std::size_t lines = m_frame.maxLines > 0 ? m_frame.maxLines : m_glyphs.size() + 1;
        if (m_frame.size.y > 0) {
            const float spare = std::max(0.0F, m_frame.size.y / fontSize - 1);
            // A height of 100 at size 25 is 4 em, which leaves 3 to spare; at 1.2 em per line, 2
            // more lines fit, so 3 in all.
            lines = std::min(lines, 1 + static_cast<std::size_t>(spare / m_lineHeight));
        }
        return lines;
    }

    static float Widest(const std::vector<Line>& lines) {
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        return widest;
    }

    bool IsLineFeed(std::size_t glyph) const { return !m_glyphs[glyph].face; }
    bool StartsCluster(std::size_t glyph) const {
        return glyph == 0 || m_glyphs[glyph].cluster != m_glyphs[glyph - 1].cluster;
    }
    bool IsSpace(std::size_t glyph) const {
        // The glyph of a mark set on a space does not count as a space, so it is still drawn.
        return m_text.characters[m_glyphs[glyph].cluster] == ' ' && StartsCluster(glyph);
    }

    bool StartsWord(std::size_t glyph) {
        // Most texts fit as they are, and never pay for the search.
        if (m_opportunities.empty()) m_opportunities = m_fonts.BreakOpportunities(m_text.characters);
        // A break inside a cluster, such as within a ligature, is passed over, since its glyphs
        // cannot be parted.
        return StartsCluster(glyph) && m_opportunities[m_glyphs[glyph].cluster];
    }

    /// Where the line that starts at `begin` gives way to the next.
    std::size_t LineEnd(std::size_t begin, float width, Words words) {
        // Finds the first glyph that does not fit, then walks back to a word, or if allowed to a
        // cluster. Neither walk returns `begin`, which would make an empty line and stop all
        // progress.
        std::size_t overflow = begin;
        for (float used = 0; overflow < m_glyphs.size() && !IsLineFeed(overflow); ++overflow) {
            used += m_glyphs[overflow].advance;
            // Spaces may hang over the edge, as Measure trims them from the end of the line.
            if (used > width && !IsSpace(overflow)) break;
        }
        if (overflow == m_glyphs.size() || IsLineFeed(overflow)) return overflow;

        for (std::size_t end = overflow; end > begin; --end) {
            if (StartsWord(end)) return end;
        }
        for (std::size_t end = overflow; words == Words::MaySplit && end > begin; --end) {
            if (StartsCluster(end)) return end;
        }
        // Here a whole word is too long, or the first cluster alone is. The line takes the
        // overflowing cluster too, which ensures progress and, with whole words, makes the line
        // too wide, so that Fit rejects the size.
        std::size_t end = overflow + 1;
        while (end < m_glyphs.size() && !IsLineFeed(end) && !StartsCluster(end)) ++end;
        return end;
    }

    Line Measure(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(end - 1)) --end;
        Line line{begin, end, 0};
        for (std::size_t i = begin; i < end; ++i) line.width += m_glyphs[i].advance;
        return line;
    }

    /// With whole words, one that is too long leaves a line wider than `width`.
    std::vector<Line> Break(float width, Words words) {
        std::vector<Line> lines;
        for (std::size_t begin = 0; begin < m_glyphs.size();) {
            const std::size_t end = LineEnd(begin, width, words);
            lines.push_back(Measure(begin, end));
            // The line feed belongs to no line. "a\n\nb" gives three lines, the second empty,
            // while a feed at the very end adds none.
            begin = end < m_glyphs.size() && IsLineFeed(end) ? end + 1 : end;
        }
        return lines;
    }

    TextLayout Place(const std::vector<Line>& lines, float fontSize) const {
        TextLayout layout;
        layout.fontSize = fontSize;
        layout.lineCount = static_cast<int>(lines.size());
        if (lines.empty()) return layout;

        const float widest = Widest(lines);
        // From the middle of the first line to that of the last. Three lines at 1.2 em span 2.4,
        // have their middles at 1.2, 0 and -1.2, and are 3.4 em high.
        const float span = static_cast<float>(lines.size() - 1) * m_lineHeight;
        layout.size = Vec2(widest, span + 1) * fontSize;
        float middle = span / 2;
        for (const Line& line : lines) {
            // For a line of 6 em in a block of 10, this starts at -5, -3 or -1 for an align of -1,
            // 0 or 1.
            PlaceLine(line, {(m_frame.align * (widest - line.width) - line.width) / 2, middle}, layout);
            middle -= m_lineHeight;
        }
        return layout;
    }

    void PlaceLine(const Line& line, Vec2 cursor, TextLayout& layout) const {
        Vec2 center{0};
        // The cursor moves on in the loop header, so that skipped spaces still take up their
        // width.
        for (std::size_t i = line.begin; i < line.end; cursor.x += m_glyphs[i++].advance) {
            if (IsSpace(i)) continue;
            const ShapedGlyph& glyph = m_glyphs[i];
            if (StartsCluster(i)) {
                ++layout.letterCount;
                // Later glyphs of the cluster keep this centre and number, and so belong to the
                // same letter.
                center = cursor + Vec2(glyph.advance / 2, 0);
            }
            const Vec2 pen = cursor + Vec2(glyph.offsetX, glyph.offsetY - kBaselineDrop);
            layout.glyphs.push_back({glyph.face, glyph.id, pen * layout.fontSize, center * layout.fontSize,
                                     layout.letterCount - 1, m_text.colors[glyph.cluster]});
            layout.lacksGlyphs |= glyph.id == 0;
        }
    }

    Fonts& m_fonts;
    const TextFrame& m_frame;
    // Must be declared before the glyphs, which are shaped from it during construction.
    MarkedText m_text;
    std::vector<ShapedGlyph> m_glyphs;
    std::vector<bool> m_opportunities;
    float m_lineHeight = 1;
};

}  // namespace

TextLayout TextLayout::Make(Fonts& fonts, std::string_view markedUtf8, const TextFrame& frame) {
    return Paragraph(fonts, markedUtf8, frame).Fit();
}

}  // namespace Engine
