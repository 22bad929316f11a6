/*
 * Checks where anchors, stretches, tables and grids put their nodes, in units with the origin at
 * the screen's centre. The screen starts at 720 by 1280, and a new window size takes effect on the
 * layout once a frame has run.
 */
#include "Engine/core/System.h"
#include "Engine/render/Screen.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/layout/Box.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Tests/support/UiTest.h"

namespace {

using namespace Engine;
using LayoutTest = Testing::UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepWhatCodeAdded) {
    Show(R"({"children": [
        {"name": "Top", "anchor": "topRight", "size": [100, 60], "at": [-24, -24]},
        {"name": "Body", "stretch": {"x": 20, "top": 100}, "children": [
          {"name": "Foot", "anchor": "bottom", "size": [0, 80], "stretch": {"x": 10}}]}]})");
    // 360 - 24 - 50 = 286 and 640 - 24 - 30 = 586: the offset counts from the corner to the node's
    // own corner.
    EXPECT_EQ(PlaceOf("Top"), Vec2(286, 586));
    EXPECT_EQ(PlaceOf("Foot"), Vec2(0, -600));
    // Both margins come off twice: 720 - 2 * 20 - 2 * 10 = 660.
    EXPECT_EQ(Get<Box>("Foot").Size(), Vec2(660, 80));

    Named("Top").SetLocalPosition(Named("Top").LocalPosition() - Vec3(0, 50, 0));
    System<Screen>().SetWindowSize({1080, 2400});
    host.RunFrames();
    // The new screen is 720 by 1600, and the 50 that code moved it down survives: 800 - 24 - 30 -
    // 50 = 696.
    EXPECT_EQ(PlaceOf("Top"), Vec2(286, 696));
    EXPECT_EQ(PlaceOf("Foot"), Vec2(0, -760));

    Named("Top").SetPosition(UiCamera::Main()->ViewportToWorld({0.25F, 1, 9}));
    EXPECT_EQ(PlaceOf("Top"), Vec2(-180, 800));
    EXPECT_NEAR(Named("Top").Position().y, 1, 1e-5);
}

TEST_F(LayoutTest, ATableMakesRoomForAGrowingGridAndSkipsHiddenRows) {
    Show(R"({"name": "Table", "table": {"gap": 10}, "children": [
        {"name": "Head", "size": [600, 80], "at": [30, 0], "children": [{"name": "Glow", "size": 900}]},
        {"name": "Hidden", "size": 500, "active": false},
        {"children": [{"name": "Grid", "grid": {"cell": 100, "columns": 2, "pivot": "top"}, "children": [
          {"size": 100}, {"name": "Second", "size": 100}]}]},
        {"name": "Foot", "size": [600, 40]}]})");
    EXPECT_EQ(PlaceOf("Head"), Vec2(30, -40));
    // The head ends at -80 and the gap at -90, so the first grid row is centred on -140. Neither
    // the oversized glow nor the hidden row takes room.
    EXPECT_EQ(PlaceOf("Second"), Vec2(50, -140));
    EXPECT_EQ(PlaceOf("Foot"), Vec2(0, -220));

    Build(R"({"name": "Third", "size": 100})", &Named("Grid"));
    Get<TableLayout>("Table").Reposition();
    EXPECT_EQ(PlaceOf("Third"), Vec2(-50, -240));
    // The third cell starts a second grid row, which pushes the foot down by 100.
    EXPECT_EQ(PlaceOf("Foot"), Vec2(0, -320));
}

}  // namespace
