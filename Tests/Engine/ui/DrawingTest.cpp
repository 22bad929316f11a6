/*
 * Renders small interfaces and reads single pixels back from the screenshot. The tests place nodes
 * around the middle of the screen, and the pixel helper uses the same coordinates, so a point in
 * the JSON and a point in a check mean the same place. Expected colours follow from tint and alpha
 * over a black background, or from comparing two points of a picture that fades.
 */
#include "Engine/core/Resources.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/Sprite.h"
#include "Tests/support/UiTest.h"

namespace {

using namespace Engine;

class DrawingTest : public Testing::UiTest {
protected:
    // The origin is the centre and y points up, while image rows run downwards. In a 720 by 1280
    // image {99, 0} is row 640, column 459. Valid points there are x from -360 to 359 and y from
    // -639 to 640; others would read the wrong pixel or outside the image. Alpha, the fourth byte,
    // is dropped.
    static glm::ivec3 Pixel(const Image& image, glm::ivec2 point) {
        const auto* bytes =
            &image.pixels[((image.size.y / 2 - point.y) * image.size.x + image.size.x / 2 + point.x) * 4];
        return {bytes[0], bytes[1], bytes[2]};
    }
};

TEST_F(DrawingTest, ClipsFadesAndLayers) {
    Show(R"({"children": [
        {"size": 50, "panel": {"depth": 1}, "sprite": {"name": "kit_white", "color": "#0000FF"}},
        {"size": 200, "panel": {"clip": true, "alpha": 0.5}, "children": [
          {"size": 400, "sprite": {"name": "kit_white", "color": "#FF0000", "alpha": 0.8}}]}]})");
    const Image shot = host.Screenshot();
    // The blue square comes first in the JSON but covers the red, because its panel is deeper in
    // number: 1 against the default.
    EXPECT_EQ(Pixel(shot, {0, 0}), glm::ivec3(0, 0, 255));
    // Sprite and panel alpha multiply: 0.8 * 0.5 = 0.4, and 0.4 * 255 = 102. The clip is 200 wide,
    // so 99 is the last column inside and 100 is background.
    EXPECT_EQ(Pixel(shot, {99, 0}), glm::ivec3(102, 0, 0));
    EXPECT_EQ(Pixel(shot, {100, 0}), glm::ivec3(0));
}

TEST_F(DrawingTest, FillsStraightAndRadially) {
    Show(R"({"name": "Gauge", "size": 200, "sprite": "kit_white"})");
    Sprite& gauge = Get<Sprite>("Gauge");
    using enum Sprite::Fill;
    struct Case {
        Sprite::Fill fill;
        float amount;
        std::string_view quarters;  // clockwise from the top right
    };
    // The names give the direction in which the filling grows: Right at 0.5 covers the left half.
    // Clockwise starts at the top, so 0.25 covers the top right quarter.
    for (const Case& c :
         {Case{Grow, 0.5F, "..##"}, Case{Right, 0.5F, "..##"}, Case{Left, 0.5F, "##.."}, Case{Up, 0.5F, ".##."},
          Case{Down, 0.5F, "#..#"}, Case{Clockwise, 0.25F, "#..."}, Case{Clockwise, 0.75F, "###."},
          Case{CounterClockwise, 0.5F, "..##"}, Case{Clockwise, 0, "...."}}) {
        gauge.fill = c.fill;
        gauge.fillAmount = c.amount;
        const Image shot = host.Screenshot();
        std::string quarters;
        for (const glm::ivec2 point : {glm::ivec2(50, 50), {50, -50}, {-50, -50}, {-50, 50}}) {
            // The sprite is white on black, so one channel is enough to tell filled from empty.
            quarters += Pixel(shot, point).r > 0 ? '#' : '.';
        }
        EXPECT_EQ(quarters, c.quarters) << static_cast<int>(c.fill) << ' ' << c.amount;
    }
}

TEST_F(DrawingTest, AScrolledTextureWrapsRound) {
    Show(R"({"name": "Sky", "size": 400, "texture": {"path": "Sprites/Pictures/kit_fade", "stretch": true}})");
    const Image before = host.Screenshot();
    // Half the texture's height swaps the two halves, so afterwards the top shows what the bottom
    // showed.
    Get<Picture>("Sky").uvOffset = {0, 0.5F};
    const Image after = host.Screenshot();
    EXPECT_GT(Pixel(before, {0, 100}).r, Pixel(before, {0, -100}).r + 100);
    EXPECT_NEAR(Pixel(after, {0, 100}).r, Pixel(before, {0, -100}).r, 1);
    EXPECT_NEAR(Pixel(after, {0, -100}).r, Pixel(before, {0, 100}).r, 1);
}

TEST_F(DrawingTest, PicturesNewToOneFrameLoadTogetherEachInItsPlace) {
    Show(R"({"children": [
        {"at": [-150, 0], "size": 100, "sprite": {"name": "kit_white", "color": "#FF0000"}},
        {"size": 100, "sprite": {"name": "kit_fade", "color": "#00FF00"}},
        {"at": [150, 0], "size": 100, "texture": {"path": "Sprites/Pictures/kit_fade", "stretch": true}}]})");
    const Image shot = host.Screenshot();
    // Equal colour at both ends marks the plain picture; the other two must fade from top to
    // bottom. A mix-up between the three would show in one of these checks.
    EXPECT_EQ(Pixel(shot, {-150, 40}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(Pixel(shot, {-150, -40}), glm::ivec3(255, 0, 0));
    EXPECT_GT(Pixel(shot, {0, 40}).g, Pixel(shot, {0, -40}).g + 100);
    EXPECT_EQ(Pixel(shot, {0, 40}).r, 0);
    EXPECT_GT(Pixel(shot, {150, 40}).r, Pixel(shot, {150, -40}).r + 100);
}

TEST_F(DrawingTest, EveryPieceOfTheKitLoadsWithItsSprites) {
    const auto pieces = Resources::List("Kit", ".json");
    // With an empty list the loops below would pass without testing a thing.
    ASSERT_FALSE(pieces.empty());
    for (const std::string& piece : pieces) ASSERT_TRUE(Instantiate(piece, root)) << piece;
    for (const Sprite* sprite : root->GetComponentsInChildren<Sprite>(true)) {
        EXPECT_FALSE(sprite->IsMissing()) << sprite->SpriteName();
    }
}

}  // namespace
