/*
 * Sends touches, drags and keys through the input system and checks which control receives them
 * and what it does. The helpers of the fixture press, move and release at points measured from the
 * screen's centre, and the camera's selection tells which node took the touch. Clicks are counted
 * by handlers, since a node can be selected without being clicked. Several tests change the tree
 * between press and release, when the interface still holds on to the pressed node.
 */
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/controls/PopupList.h"
#include "Engine/ui/controls/Slider.h"
#include "Engine/ui/controls/TextInput.h"
#include "Engine/ui/controls/Toggle.h"
#include "Tests/support/UiTest.h"

namespace {

using namespace Engine;

class PointerTest : public Testing::UiTest {
protected:
    // Gives the name of the node that took the tap, or an empty string where nothing did. A tap on
    // an empty place must clear the earlier selection, or the previous name would come back.
    std::string Pressed(Vec2 point) {
        Tap(point);
        return UiCamera::Selected() ? UiCamera::Selected()->name : "";
    }
};

TEST_F(PointerTest, ReachesWhatIsDrawnLast) {
    Show(R"({"panel": {}, "children": [
        {"name": "Raised", "size": 100, "touch": {}, "panel": {"depth": 50}},
        {"name": "First", "size": 300, "touch": {}},
        {"name": "Second", "size": 200, "touch": {}},
        {"name": "Sunk", "size": 400, "touch": {}, "panel": {"depth": -1}},
        {"name": "Deeper", "size": 500, "touch": {}, "panel": {"depth": -2}},
        {"name": "Hidden", "size": 600, "touch": {}, "active": false},
        {"name": "Flat", "size": 600, "touch": {}, "scale": 0},
        {"name": "Picture", "size": 600, "sprite": "kit_white"}]})");
    // Sizes are halved to get each reach. At 10 the raised panel wins; at 90 it is left behind and
    // Second, drawn after First, is on top. At 290 there remain just an inactive node, one of zero
    // scale and a picture without "touch".
    const std::pair<float, const char*> cases[] = {{10, "Raised"}, {90, "Second"},  {140, "First"},
                                                   {190, "Sunk"},  {240, "Deeper"}, {290, ""}};
    for (const auto& [x, name] : cases) EXPECT_EQ(Pressed({x, 0}), name);

    Show(R"({"name": "Popup", "size": 50, "touch": {}, "panel": {"depth": 2}})");
    // The popup's 2 beats the 50 of Raised, since that depth counts inside a panel that is itself
    // lower.
    EXPECT_EQ(Pressed({10, 0}), "Popup");
}

TEST_F(PointerTest, StopsAtTheEdgeOfAClippingPanel) {
    Show(R"({"name": "Window", "size": 100, "panel": {"clip": true}, "children": [
        {"name": "Wide", "size": 600, "touch": {}, "panel": {"depth": 1}}]})");
    EXPECT_EQ(Pressed({40, 0}), "Wide");
    EXPECT_EQ(Pressed({60, 0}), "");
    // The clip area moves to 150..250 while its content stays, so 40 is now outside and 200
    // inside.
    Get<Panel>("Window").clipOffset = {200, 0};
    EXPECT_EQ(Pressed({40, 0}), "");
    EXPECT_EQ(Pressed({200, 0}), "Wide");
}

TEST_F(PointerTest, ABackdropLeavesOnlyTheChosenControlsReachable) {
    Show(R"({"children": [
        {"name": "Deck", "children": [{"name": "Card", "size": 100, "button": {}}]},
        {"name": "Other", "size": 100, "at": [200, 0], "button": {}},
        {"name": "Blocker", "stretch": 0, "touch": {"except": ["Deck"]}}]})");
    // The blocker covers the screen but lets touches through to nodes below Deck; the other button
    // isn't listed and stays out of reach.
    EXPECT_EQ(Pressed({0, 0}), "Card");
    EXPECT_EQ(Pressed({200, 0}), "Blocker");
}

TEST_F(PointerTest, OnlyAnUndisturbedPressAndReleaseIsAClick) {
    Show(R"({"name": "Button", "size": 200, "button": {}})");
    Button& button = Get<Button>("Button");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    // A drift of 8 units still counts as standing still.
    Drag({0, 0}, {8, 0}, 2);
    EXPECT_EQ(clicks, 1) << "a shaky finger still clicks";

    Press({0, 0});
    EXPECT_TRUE(button.IsSunk());
    // Having moved too far once spoils the click, even if the finger returns to where it began.
    MoveTo({50, 0});
    MoveTo({0, 0});
    Release();
    EXPECT_EQ(clicks, 1) << "dragged and brought back";

    Press({0, 0});
    System<Input>().QueueCancel();
    host.RunSeconds(0.5);
    EXPECT_EQ(clicks, 1) << "the focus was lost";
    EXPECT_FALSE(button.IsSunk());

    Press({0, 0});
    // The release now lands on the popup, which covers the button that was pressed.
    Node* popup = Show(R"({"stretch": 0, "touch": {}})");
    Release();
    Destroy(popup);
    EXPECT_EQ(clicks, 1) << "covered meanwhile";

    button.SetEnabled(false);
    // A disabled button still takes the touch, so it doesn't fall through to what lies beneath.
    EXPECT_EQ(Pressed({0, 0}), "Button");
    EXPECT_EQ(clicks, 1) << "disabled";
}

TEST_F(PointerTest, AControlMayVanishInItsHandlerOrUnderTheFinger) {
    const char* json = R"({"scroll": {}, "size": 400, "children": [
        {"name": "Button", "size": 400, "button": {}, "toggle": {}}]})";
    // The reference turns false when its node is gone, which lets the test see the destruction.
    Ref<Node> tree = Show(json);
    // The toggle on the same node also reacts to taps, so it must cope with its node being
    // destroyed by the button's handler.
    Get<Button>("Button").onClick.Add([&] { Destroy(tree); });
    Tap({0, 0});
    EXPECT_FALSE(tree);

    tree = Show(json);
    Press({0, 0});
    MoveTo({0, 50});
    Destroy(tree);
    // The finger goes on moving after its target and the scroll view around it were destroyed.
    MoveTo({0, 100}, 3);
    Release();
    EXPECT_EQ(UiCamera::Selected(), nullptr);
}

TEST_F(PointerTest, WorksASliderAToggleAndAList) {
    // The popup list builds its rows from this template, by name.
    AddTemplate("Row", R"({"size": [200, 50], "button": {}, "label": {}})");
    Show(R"({"children": [
        {"name": "Slider", "size": [440, 40], "at": [0, 400], "touch": {}, "bar": {"thumb": "Thumb"},
         "children": [{"name": "Thumb", "size": 40}]},
        {"name": "Toggle", "size": 80, "at": [0, 200], "button": {}, "toggle": {"mark": "Mark"},
         "children": [{"name": "Mark"}]},
        {"name": "Choice", "size": [200, 50], "button": {}, "label": {},
         "popupList": {"items": ["a", "b", "c"], "row": "Row"}}]})");

    Drag({0, 400}, {-100, 300}, 4);
    // The thumb's centre travels 440 - 40 = 400 units, from -200 to 200, so x = -100 is a quarter
    // of the way. Leaving the bar vertically doesn't end the drag or move the thumb off its line.
    EXPECT_NEAR(Get<Slider>("Slider").Value(), 0.25F, 1e-4);
    EXPECT_EQ(PlaceOf("Thumb"), Vec2(-100, 400));

    EXPECT_FALSE(Named("Mark").IsActiveSelf());
    Tap({0, 200});
    EXPECT_TRUE(Get<Toggle>("Toggle").IsOn() && Named("Mark").IsActiveSelf());

    Tap({0, 0});
    // Rows are 50 high and hang below the button, whose lower edge is at -25: "a" is centred on
    // -50 and "b" on -100.
    Tap({0, -100});
    EXPECT_EQ(Get<Label>("Choice").Text(), "b");
    // Choosing a row closes the list, so nothing is left there to press.
    EXPECT_EQ(Pressed({0, -100}), "");
}

TEST_F(PointerTest, AFieldTakesTypingUntilItIsSubmitted) {
    Show(R"({"name": "Field", "size": 200, "input": {"limit": 3}, "label": {}})");
    std::string submitted;
    Get<TextInput>("Field").onSubmit.Add([&] { submitted = Get<TextInput>("Field").Value(); });
    Input& input = System<Input>();

    Tap({0, 0});
    // The limit counts characters, not bytes: "añö" is kept and the "n" dropped. The A key by
    // itself adds no text, Backspace removes the "ö", and Return submits and ends the typing, so
    // the later "x" is ignored.
    input.QueueText("añön");
    for (const Key key : {Key::A, Key::Backspace, Key::Return}) {
        input.QueueKey(key, true);
        host.RunFrames();
    }
    input.QueueText("x");
    host.RunFrames();
    EXPECT_EQ(submitted, "añ");
    EXPECT_EQ(Get<Label>("Field").Text(), "añ");
}

}  // namespace
