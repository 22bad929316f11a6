/*
 * Lays out text with the engine's fonts and checks glyphs, line breaks and fitting. Expected
 * values are mostly not fixed numbers but come from laying out a second, simpler text with the
 * same fonts, so they hold whatever the exact widths are. The fixture supplies the font system
 * that the layouts read, and its current language influences which face is picked. Markup parsing
 * is checked separately, without fonts.
 */
#include <set>

#include "Engine/core/System.h"
#include "Engine/text/Fonts.h"
#include "Engine/text/TextLayout.h"
#include "Tests/support/EngineTest.h"

namespace {

using namespace Engine;

class TextLayoutTest : public Testing::EngineTest {
protected:
    // Without a frame the result serves as the natural size of the text, against which the tests
    // measure their limits.
    static TextLayout Lay(std::string_view text, const TextFrame& frame = {}) {
        return TextLayout::Make(System<Fonts>(), text, frame);
    }

    // Relies on the glyphs of one line having exactly the same center.y. An empty layout gives 0,
    // because the lambda that reads glyphs[0] is then not called.
    static int GlyphsOnFirstLine(const TextLayout& layout) {
        const auto isOnIt = [&](const PlacedGlyph& glyph) { return glyph.center.y == layout.glyphs[0].center.y; };
        return static_cast<int>(std::ranges::count_if(layout.glyphs, isOnIt));
    }
};

TEST(Markup, ReadsNestedColoursAndLeavesOtherBracketsAlone) {
    // Colours nest, and [-] returns to the one outside. The third [-] has nothing left to close
    // and still disappears. Five digits, other words and an unclosed bracket remain as text.
    const MarkedText text = ParseMarkup("a[FF0000]b[00FF0080]c[-]d[-]e[-][12345][x][FF0000");
    EXPECT_TRUE(text.characters == U"abcde[12345][x][FF0000");
    // Six digits get full opacity, FF0000 becoming 0xFF0000FF; eight digits bring their own alpha.
    const std::vector<MarkColor> expected{std::nullopt, 0xFF0000FF, 0x00FF0080, 0xFF0000FF, std::nullopt};
    EXPECT_EQ(std::vector(text.colors.begin(), text.colors.begin() + 5), expected);
}

TEST_F(TextLayoutTest, DrawsAReplacementForInvalidBytesAndNothingForInvisibleMarks) {
    // 0xFF can't occur in UTF-8, and E3 81 is a three-byte character cut short. The cut sequence
    // gives one replacement, not two, so there are three glyphs with the "a".
    const TextLayout broken = Lay("a\xFF\xE3\x81");
    ASSERT_EQ(broken.glyphs.size(), 3U);
    EXPECT_EQ(broken.glyphs[1].id, Lay("\uFFFD").glyphs[0].id);
    EXPECT_FALSE(broken.lacksGlyphs);

    const TextLayout marked = Lay("\u200Eab\u200E\r");
    EXPECT_EQ(marked.glyphs.size(), 2U);
    EXPECT_EQ(marked.size, Lay("ab").size);
    EXPECT_TRUE(Lay("\u200E").glyphs.empty());
    EXPECT_TRUE(Lay("\U0001F996").lacksGlyphs);
}

TEST_F(TextLayoutTest, ShapesConjunctsAndFallsBackWithinALine) {
    // Three code points, consonant, virama and consonant, join into one glyph.
    EXPECT_EQ(Lay("क्ष").glyphs.size(), 1U);
    // The vowel sign is typed after its consonant and drawn before it.
    EXPECT_EQ(Lay("कि").glyphs.back().id, Lay("क").glyphs[0].id);
    // The tone mark sits on its consonant and isn't counted as a letter.
    EXPECT_EQ(Lay("ให้").letterCount, 2);

    const TextLayout mixed = Lay("5 ให้ क 灯 등 ắЖ");
    std::set<const FontFace*> faces;
    for (const PlacedGlyph& glyph : mixed.glyphs) faces.insert(glyph.face);
    EXPECT_GE(faces.size(), 4U);
    EXPECT_FALSE(mixed.lacksGlyphs);
}

TEST_F(TextLayoutTest, TheLanguageChoosesTheFaceOfHanCharacters) {
    std::set<const FontFace*> faces;
    for (const char* language : {"ja", "zh-TW", "ko"}) {
        System<Fonts>().SetLanguage(language);
        faces.insert(Lay("燈").glyphs[0].face);
    }
    EXPECT_EQ(faces.size(), 3U);
}

TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    struct Case {
        const char* text;
        const char* room;  // what would fit on the first line
        const char* firstLine;
    };
    for (const Case& c : {Case{"Light the lamp", "Light the la", "Light the"}, Case{"จุดตะเกียง", "จุดตะเกีย", "จุด"},
                          Case{"灯そう！", "灯そう", "灯そ"}, Case{"등불을 밝혀라", "등불을 밝혀", "등불을"},
                          Case{"a\nb", "a b", "a"}}) {
        SCOPED_TRACE(c.text);
        // The room is measured from a text that would fit, with 1 added as slack. "Light the la"
        // fits, yet the break goes back to the space. In the Japanese case the exclamation mark
        // may not begin a line, so it takes the character before it along.
        const TextLayout layout = Lay(c.text, {.size = {Lay(c.room).size.x + 1, 0}});
        EXPECT_EQ(layout.lineCount, 2);
        EXPECT_EQ(GlyphsOnFirstLine(layout), std::ssize(Lay(c.firstLine).glyphs));
    }
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndCutsOffOnlyAtTheLeastSize) {
    const char* word = "Nutzungsbedingungen";
    const float width = Lay(word).size.x;

    const TextLayout shrunk = Lay(word, {.size = {width * 0.7F, 200}});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LE(shrunk.size.x, width * 0.7F);
    // The lower bound shows that the text shrinks no further than it must.
    EXPECT_GT(shrunk.size.x, width * 0.65F);

    // Two lines of 0.3 hold at most 0.6 of the full width, so this text is both smaller and split.
    const TextLayout split = Lay(word, {.size = {width * 0.3F, 200}});
    EXPECT_EQ(split.lineCount, 2);
    EXPECT_FALSE(split.isCutOff);

    const TextLayout cut = Lay(word, {.size = {width * 0.3F, 20}});
    EXPECT_TRUE(cut.isCutOff);
    EXPECT_LE(cut.size.x, width * 0.3F);
    EXPECT_TRUE(Lay(word, {.size = {1, 1}}).isCutOff);

    // Here the height is what forces the text to shrink, as the three lines are given.
    const TextLayout tall = Lay("one\ntwo\nthree", {.size = {400, 70}});
    EXPECT_EQ(tall.lineCount, 3);
    EXPECT_LE(tall.size.y, 70);
}

}  // namespace
