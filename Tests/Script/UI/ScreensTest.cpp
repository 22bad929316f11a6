/*
 * Checks how the UI manager loads a screen, finds its controls by name and opens and closes popups
 * over it. The fixture registers the screen and dialog classes by name and gives the manager a new
 * root; Load then supplies the lobby's JSON template and loads it. Popups share one list and take
 * their depth from those opened before. Errors that a test provokes are taken out of the log,
 * which also proves that they were reported.
 */
#include "Engine/core/ClassRegistry.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/controls/Button.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

struct PlainScreen : UIBase {
    PlainScreen() : UIBase(2) {}
};

struct Screens : Testing::EngineTest {
    Screens() {
        for (const char* name : {"UI_CI", "UI_Loading", "UI_Intro", "UI_Lobby", "UI_InGame"}) {
            System<ClassRegistry<UIBase>>().Register<PlainScreen>(std::string(UIMgr::kNamespace) + name);
        }
        System<ClassRegistry<UIPopupBase>>().Register<UIPopup_TwoButton>("VOzizevode.UI.UIPopup_TwoButton");
        SoundMgr::Instance().EFFECT_SOUND = false;
        ui.Initialize(Node::Create("Root"));
    }

    UIBase& Load(std::string json = "{}") {
        AddTemplate("Prefabs/UI/UI_Lobby", std::move(json));
        ui.OnLoadUI(SceneID::LOBBY);
        return *ui.CurrentUI();
    }

    UIMgr& ui = UIMgr::Instance();
};

TEST_F(Screens, TheWalkDecidesWhichOfTwoNamesakesCounts) {
    const UIBase& screen = Load(R"({"children": [
        {"name": "First", "children": [{"name": "btn_Ok", "button": {}}, {"name": "txt_Info", "label": {}, "children": [{}]}]},
        {"name": "Second", "children": [{"name": "btn_Ok", "button": {}}]},
        {"name": "txt_Info", "tag": "top", "label": {}, "children": [{}]},
        {"name": "eff_Glow", "children": [{"name": "btn_Inside", "button": {}}]},
        {"name": "btn_Buy", "sprite": "kit_white"}]})");
    EXPECT_TRUE(log.TakeError("UI Prefab has same Control (btn_Ok)"));
    EXPECT_TRUE(log.TakeError("InitUIControls txt_Info is already exists"));
    // Of two buttons with one name the later, under Second, counts; of the two labels it is the
    // one directly below the root. What lies inside eff_Glow is not registered, so btn_Inside
    // cannot be found.
    EXPECT_EQ(screen.FindControl("btn_Ok")->Parent()->name, "Second");
    EXPECT_EQ(screen.FindControl("txt_Info")->tag, "top");
    EXPECT_TRUE(screen.FindControl("eff_Glow"));

    EXPECT_FALSE(screen.SetButtonImg("btn_Inside", "kit_white") || screen.SetLabelTxt("btn_Buy", "") ||
                 screen.SetSpriteImg("btn_Ok", "kit_white"));
    EXPECT_TRUE(log.TakeError("- btn_Inside") && log.TakeError("- btn_Buy") && log.TakeError("Component 'UISprite'"));
}

TEST_F(Screens, EachPopupLiesAboveAllThatCameBefore) {
    Load();
    const auto open = [this] { return ui.AddUIPopup("UIPopup_TwoButton")->UIROOT()->GetComponent<Panel>()->depth; };
    EXPECT_EQ((std::array{open(), open(), open()}), (std::array{6, 12, 18}));
    ui.PopUIPopup();
    // Depths rise by 6, and that of a closed popup is not handed out again: after 18 is popped the
    // next gets 24.
    EXPECT_EQ(open(), 24);
    EXPECT_FALSE(ui.AddUIPopup("UIPopup_Unknown"));
    EXPECT_TRUE(log.TakeError("UIPopup_Unknown type is null"));

    const Ref<UIPopupBase> bottom = ui.Popups().front(), top = ui.PeekCurrentPopup();
    bottom->ClosePopup();
    // The second call must not take another popup with it: of three, two remain.
    bottom->ClosePopup();
    EXPECT_TRUE(!bottom && ui.Popups().size() == 2 && ui.PeekExistPopup("UIPopup_TwoButton") == top);
    ui.UnLoadUI();
    EXPECT_TRUE(!top && !ui.CurrentUI() && ui.GetNode().ChildCount() == 0);
}

TEST_F(Screens, ADialogIsGoneBeforeItsAnswerRuns) {
    Load();
    std::string answers;
    const auto open = [&](bool autoClose, bool reverse) {
        // Each answer notes its button and how many popups are open at that moment. A 0 means that
        // the dialog had already gone; b1 comes from the one without autoClose. Close answers with
        // b, or with a if reversed.
        const auto answer = [&](char button) {
            return [&, button] { answers += fmt::format("{}{} ", button, ui.Popups().size()); };
        };
        const auto dialog = ui.AddUIPopup<UIPopup_TwoButton>();
        dialog->Setting("", "", "", "", answer('a'), answer('b'), autoClose, reverse);
        return dialog;
    };
    open(true, false)->GetButton("btn_One")->onClick.Emit();
    open(true, false)->Close();
    open(true, true)->Close();
    open(false, false)->GetButton("btn_Two")->onClick.Emit();
    EXPECT_EQ(answers, "a0 b0 a0 b1 ");
}

TEST_F(Screens, TheOverlaysTimeoutNeverRemovesALaterOverlay) {
    AddTemplate("Prefabs/UI/ETC/UIPopup_Loading", R"({"at": [30, 40, 0], "scale": [2, 2, 2]})");
    ui.LoadingPopupOpen();
    const Node& overlay = *ui.GetNode().Children().front();
    EXPECT_TRUE(overlay.LocalPosition() == kZero && overlay.LocalScale() == kOne);
    host.RunSeconds(4);
    ui.LoadingPopupClose();
    host.RunSeconds(2);
    ui.LoadingPopupOpen();
    ui.LoadingPopupOpen();
    // The first overlay was opened 6 seconds before this one, so its limit of ten seconds falls 4
    // seconds into this wait and must not remove the second. That one has its own limit, reached
    // between 9.9 and 10.1 seconds.
    host.RunSeconds(9.9);
    EXPECT_EQ(ui.GetNode().ChildCount(), 1);
    host.RunSeconds(0.2);
    EXPECT_EQ(ui.GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace VOzizevode
