/*
 * Feeds touches and keys into the engine's input queue and compares what an InputEventCallBack
 * receiver is told. Stick builds a screen with a touch area and a knob, gives the joystick to
 * UIMgr, initialises InputMgr and hooks the receiver to its current input; Heard then yields one
 * frame's reports. The keyboard test makes its own InGameInput and updates it by hand.
 */
#include "Engine/scene/ComponentTypes.h"
#include "Engine/ui/Sprite.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/input/InGameInput.h"
#include "Script/framework/input/InputMgr.h"
#include "Script/framework/input/UIJoystick.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

// Moves and function keys go into one string, so that a comparison covers their values, their
// order and their number at once.
struct Receiver : Object, InputEventCallBack {
    void OnInputRotation(float, float) override {}
    void OnInputMove(float hori, float vert) override { heard += fmt::format("({:.2f},{:.2f})", hori, vert); }
    void OnInputFunc(int iFuncNum) override { heard += fmt::format("F{}", iFuncNum); }

    std::string heard;
};

struct Stick : Testing::EngineTest {
    Stick() {
        System<ComponentTypes>().Register<UIJoystick>("joystick");
        const Node* screen = Build(R"({"panel": {}, "children": [
            {"name": "TouchArea", "size": [720, 640], "anchor": "bottom", "touch": {}},
            {"children": [{"name": "Knob", "sprite": "kit_stick_knob", "joystick": {}}]}]})",
                                   &UIMgr::Instance().GetNode());
        // With the UI node away from the origin, the expected values hold only if the joystick
        // copes with a shifted parent.
        UIMgr::Instance().GetNode().SetPosition({10, 0, 0});
        UIMgr::Instance().JOY_STICK = stick = screen->GetComponentInChildren<UIJoystick>();
        InputMgr::Instance().Initialize(nullptr);
        InputMgr::Instance().GetCurrentInput()->SetEventCallBack({receiver, *receiver});
        host.RunFrames(2);
    }

    /// What the receiver hears in the next frame.
    std::string Heard() {
        receiver->heard.clear();
        host.RunFrames();
        return receiver->heard;
    }
    bool IsShown() const { return stick->GetNode().GetComponent<Sprite>()->IsEnabled(); }

    Input& input = System<Input>();
    Receiver* receiver = Create<Receiver>();
    UIJoystick* stick = nullptr;
};

TEST_F(Stick, ReportsEachChangeOnceAndRestInEveryFrame) {
    input.QueuePress(0, {100, 100});
    EXPECT_EQ(Heard(), "(0.00,0.00)");
    EXPECT_TRUE(IsShown());
    // Measured from the press at (100, 100), a drag of (50, 10) reads (0.50, 0.10). One of (300,
    // 300) is cut to length 1, which is 0.71 on each axis, and repeating it reports nothing.
    const std::pair<Vec2, const char*> drags[] = {
        {{150, 110}, "(0.50,0.10)"}, {{400, 400}, "(0.71,0.71)"}, {{400, 400}, ""}};
    for (const auto& [to, heard] : drags) {
        input.QueueMove(0, to);
        EXPECT_EQ(Heard(), heard);
    }
    // The other thumb, summoning, does not disturb it.
    input.QueuePress(1, {600, 900});
    input.QueueRelease(1, {600, 900});
    EXPECT_EQ(Heard() + Heard(), "");
    input.QueueRelease(0, {400, 400});
    EXPECT_EQ(Heard(), "(0.00,0.00)(0.00,0.00)");
    EXPECT_FALSE(IsShown());
}

TEST_F(Stick, IgnoresADragThatBeganOutsideItsArea) {
    // The press at y = 1000 lies above the 640 high area at the bottom, and dragging into the area
    // afterwards does not start the stick.
    input.QueuePress(0, {100, 1000});
    input.QueueMove(0, {200, 100});
    EXPECT_EQ(Heard() + Heard(), "(0.00,0.00)(0.00,0.00)");
    EXPECT_FALSE(IsShown());
}

TEST_F(Stick, TheKeyboardCommandReportsAxesAndReleasedFunctionKeys) {
    InputMgr::Instance().ChangeInputState(SceneID::LOBBY);
    InGameInput* keyboard = Create<InGameInput>();
    keyboard->Initialize();
    keyboard->SetEventCallBack({receiver, *receiver});
    keyboard->SetCustomKey(InputType::Input_function2, Key::Space);
    // The fixture has already run frames with the receiver attached, and their reports must not
    // count here.
    receiver->heard.clear();
    // A alone gives -1, D held with it cancels that to 0, pressing Space reports nothing, and
    // releasing it reports F2.
    for (const auto& [key, down] : {std::pair{Key::A, true}, {Key::D, true}, {Key::Space, true}, {Key::Space, false}}) {
        input.QueueKey(key, down);
        host.RunFrames();
        keyboard->OnUpdate(0, 0);
    }
    EXPECT_EQ(receiver->heard, "(-1.00,0.00)(0.00,0.00)F2");
}

}  // namespace
}  // namespace VOzizevode
