/*
 * Tests the UI script maker from both ends: a class written during the build must compile and bind
 * as a popup, and the source made at run time must hold the expected handlers. Both tests use the
 * UIPopup_Sample layout, and the fixture adds the assets folder before either body runs.
 */
#include "Engine/core/Resources.h"
#include "Engine/scene/Template.h"
#include "Script/UI/Popup/UIPopup_Sample.h"  // Written by varur-uigen during the build.
#include "Tests/support/EngineTest.h"
#include "Tools/uigen/UIScriptMaker.h"

namespace VOzizevode {
namespace {

struct Skeleton : Testing::EngineTest {
    Skeleton() { Resources::AddFolder(VARUR_UIGEN_ASSETS); }
};

TEST_F(Skeleton, CompilesAndBindsItsControls) {
    UIPopupBase* popup = Create<UIPopup_Sample>();
    ASSERT_TRUE(popup->Initialize("UIPopup_Sample", Node::Create("Root")));
    popup->OnEnter();
    EXPECT_FALSE(popup->GetButton("btn_Ok")->onClick.Empty());
    EXPECT_EQ(popup->LASTDEPTH(), 8);
    // These two have no control's prefix, so the registry does not know them.
    EXPECT_TRUE(log.TakeError("- Volume") && log.TakeError("- Music"));
}

// The expected order, btn_Ok, Music, inp_Name, Volume, is neither alphabetical nor grouped by
// event, so sorting the handlers would fail here.
TEST_F(Skeleton, NamesHandlersByWidgetInTheOrderOfTheWalk) {
    const std::string source = UIGen::UIScriptMaker(*Instantiate("UIPopup_Sample")).Source();
    EXPECT_NE(source.find("    void btn_Ok_onClick() {}\n    void Music_onChange() {}\n"
                          "    void inp_Name_onClick() {}\n    void Volume_onChange() {}\n\n"),
              std::string::npos);
    // A text input's handler is added to onSubmit, though its name ends in _onClick.
    EXPECT_NE(source.find("<TextInput>()->onSubmit.Add(this, &UIPopup_Sample::inp_Name_onClick)"), std::string::npos);
    EXPECT_NE(UIGen::UIScriptMaker(*Node::Create("UI_Shop")).Source().find("public UIBase {"), std::string::npos);
    EXPECT_THROW(UIGen::UIScriptMaker(*Node::Create("../UI_Shop")), std::runtime_error);
}

}  // namespace
}  // namespace VOzizevode
