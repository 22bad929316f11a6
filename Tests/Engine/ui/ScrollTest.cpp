/*
 * Drags, flicks and springs two nested scroll views, a sideways pager around a vertical list, and
 * checks where they come to rest. The pager reports its place through a progress bar and the list
 * through the position of its rows, which small helpers turn into a page number and a distance.
 * Movement goes on after a release, so the tests let some seconds pass before they read a resting
 * place.
 */
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/controls/CenterOnChild.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Tests/support/UiTest.h"

namespace {

using namespace Engine;

/// Three pages; the middle one shows first, and holds a list of 2000 units in a window of 1000.
class ScrollTest : public Testing::UiTest {
protected:
    // Four rows of 500 fill the list's 2000 units, which leaves 1000 to scroll.
    ScrollTest() {
        Show(R"({"children": [
            {"name": "Bar", "bar": {}},
            {"name": "Pager", "stretch": 0, "scroll": {"axis": "x", "slider": "Bar"}, "children": [
              {"name": "Pages", "grid": {"cell": [720, 0]}, "centerOnChild": {"start": "Middle"}, "children": [
                {"name": "Left"},
                {"name": "Middle", "children": [
                  {"name": "List", "size": [720, 1000], "scroll": {}, "children": [
                    {"name": "Rows", "anchor": "top", "table": {}, "children": [
                      {"name": "Row${n}", "size": [700, 500], "button": {},
                       "repeat": [{"n": 0}, {"n": 1}, {"n": 2}, {"n": 3}]}]}]}]},
                {"name": "Right"}]}]}]})");
    }

    // The rows hang from the window's top edge at y = 500, so 500 means not scrolled and 1500
    // means the end.
    float Scrolled() const { return PlaceOf("Rows").y - 500; }
    // The bar runs from 0 to 1 over three pages, so doubling it gives 0, 1 or 2, with fractions
    // between pages.
    float Page() const { return Get<ProgressBar>("Bar").Value() * 2; }
    void Rest() { host.RunSeconds(3); }
};

TEST_F(ScrollTest, ADragMovesOnlyTheViewOfItsFirstDirection) {
    EXPECT_EQ(Page(), 1);
    Press({0, 0});
    MoveTo({5, 100}, 5);
    // The drag began upwards and belongs to the list until release, so the 300 sideways do
    // nothing. The full 200 arrive, including the part moved before the direction was settled.
    MoveTo({300, 200}, 5);
    EXPECT_EQ(Scrolled(), 200);
    EXPECT_EQ(Page(), 1);
    host.RunSeconds(0.5);
    Release();
    Rest();
    EXPECT_EQ(Scrolled(), 200) << "a finger that had stopped leaves no momentum";

    Press({0, 0});
    MoveTo({-180, 60}, 5);
    EXPECT_EQ(Scrolled(), 200);
    // This drag starts sideways and goes to the pager: 180 / 720 = 0.25 of a page.
    EXPECT_NEAR(Page(), 1.25F, 1e-4);
}

TEST_F(ScrollTest, ThePagerComesToRestOnAPage) {
    // The cases build on one another, starting from page 1. A drag of -40 is too short and springs
    // back, 500 still turns a single page, and drags past the first or last page return to it.
    const std::pair<float, float> dragsAndPages[] = {{-40, 1}, {-100, 2}, {-300, 2}, {500, 1}, {100, 0}, {200, 0}};
    for (const auto& [drag, page] : dragsAndPages) {
        Drag({-drag / 2, 0}, {drag / 2, 0}, 6);
        Rest();
        EXPECT_NEAR(Page(), page, 1e-4) << drag;
        // Page 2 puts the middle page one width to the left: (1 - 2) * 720 = -720.
        EXPECT_EQ(PlaceOf("Middle").x, (1 - page) * 720) << drag;
    }
    Get<CenterOnChild>("Pages").CenterOn(Named("Right"));
    Rest();
    EXPECT_EQ(PlaceOf("Right"), Vec2(0));
    // Setting the bar moves the pager at once, without a frame.
    Get<ProgressBar>("Bar").SetValue(0);
    EXPECT_EQ(PlaceOf("Left"), Vec2(0));
}

TEST_F(ScrollTest, AFlickGlidesOnAndAnOverscrollReturns) {
    Drag({0, 0}, {0, 100}, 5);
    Rest();
    EXPECT_GT(Scrolled(), 300);

    Drag({0, -400}, {0, 400}, 4);
    Rest();
    EXPECT_EQ(Scrolled(), 1000);

    Press({0, 0});
    MoveTo({0, 300}, 30);
    // Past the end the list resists: 300 units of slow dragging move it by between 50 and 200.
    EXPECT_GT(Scrolled(), 1050);
    EXPECT_LT(Scrolled(), 1200);
    Release();
    Rest();
    EXPECT_EQ(Scrolled(), 1000);

    System<Input>().QueueWheel(1);
    Rest();
    EXPECT_NEAR(Scrolled(), 865, 30);
}

TEST_F(ScrollTest, ASpringStaysInRangeAndOutlastsTheViewBeingDisabled) {
    Panel& panel = Get<Panel>("List");
    panel.SpringToCenter(Named("Row2"), 6);
    // The spring belongs to the panel and runs on, while the disabled view ignores the drag that
    // follows.
    Get<ScrollView>("List").SetEnabled(false);
    Drag({0, 0}, {0, -200}, 5);
    Rest();
    EXPECT_EQ(PlaceOf("Row2"), Vec2(0));

    panel.SpringTo({50, 5000}, 6);
    Rest();
    // The target is held to the range, x to 0 and y to 1000, so the last row fills the window's
    // lower half.
    EXPECT_EQ(PlaceOf("Row3"), Vec2(0, -250));
}

TEST_F(ScrollTest, ReturnsIntoRangeWhenItsContentShrinks) {
    Get<ScrollView>("List").SetProgress(1);
    Rest();
    for (const char* row : {"Row0", "Row1", "Row2"}) Named(row).SetActive(false);
    // The table has to close the gaps first. The remaining 500 units fit into the window, so the
    // content goes back to the top.
    Get<TableLayout>("Rows").Reposition();
    Rest();
    EXPECT_EQ(PlaceOf("Row3"), Vec2(0, 250));
}

TEST_F(ScrollTest, AListenerMayKeepDragsAndPassThemOn) {
    struct Reverser : Component, PointerListener {
        Ref<ScrollView> view;
        bool KeepsDrags() const override { return true; }
        // Keeping drags stops the list from receiving them directly. The finger moves down by 100,
        // and the reversed delta scrolls the list up by 100.
        void OnDrag(Vec2 delta) override { view->Drag(-delta); }
    };
    Named("Row0").AddComponent<Reverser>()->view = &Get<ScrollView>("List");
    Press({0, 300});
    MoveTo({0, 200}, 4);
    EXPECT_EQ(Scrolled(), 100);
}

}  // namespace
