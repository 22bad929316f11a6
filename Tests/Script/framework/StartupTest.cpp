/*
 * Launches the game and checks what startup logs and shows, both when it succeeds and when a
 * camera template or a table has been spoilt. ReachesTheTitle calls Launch and runs the host for
 * up to five seconds until the intro scene is current, so a fault has to be planted before it is
 * called.
 */
#include "Engine/core/Resources.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Label.h"
#include "Script/UI/Popup/UIPopup_OneButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Intro.h"
#include "Script/framework/Launch.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/GPGSMgr.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

struct Startup : Testing::EngineTest {
    bool ReachesTheTitle() {
        Launch();
        return host.RunUntil([] { return SceneMgr::Instance().CurrentSceneID() == SceneID::INTRO; }, 5);
    }

    static std::string Notice() {
        const auto* notice = UIMgr::Instance().PeekExistPopup<UIPopup_OneButton>();
        return notice ? notice->GetLabelTxt("txt_info")->Text() : "";
    }
};

TEST_F(Startup, BringsUpTheManagersInOrderAndOnlyOnce) {
    ASSERT_TRUE(ReachesTheTitle());
    auto line = log.Lines().begin();
    for (const char* expected :
         {"EventMgr init success", "MainFrame Init success!!", "ResourceMgr init success", "SceneMgr Init success!!",
          "UIMgr Init Success!!", "EffectMgr Init success!!", "SoundMgr Init success!!", "TableMgr Init success!!",
          "GPGSMgr Init success", "CODE = [en]", "MainFrame Init Success!!", "Market Version : 1, AppVersion : 1.0",
          "WorldMgr Init success", "EntityMgr Init Success!!", "WorldMgr Init Success!!", "Table AllLoad Success!!",
          "PlayerMgr Init Success!!", "CameraMgr Init Success!!", "CommonData Init Success!!"}) {
        // The search goes on from the last match, so the lines must come in this order, though
        // others may lie between. Whole lines are compared, and some differ only in case or
        // punctuation.
        line = std::find(line, log.Lines().end(), expected);
        ASSERT_NE(line, log.Lines().end()) << expected;
    }

    const std::size_t lines = log.Lines().size();
    // A second GameApp does not stay alive and adds no log line, so the managers are not set up
    // again.
    EXPECT_FALSE(Instantiate("Prefabs/GameApp")->IsAlive());
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(Startup, TheSignInLabelNamesTheServiceAndCountsItsDots) {
    ASSERT_TRUE(ReachesTheTitle());
    UI_Intro& title = *UIMgr::Instance().CurrentUI<UI_Intro>();
    ASSERT_TRUE(host.RunUntil([&] { return title.FindControl("btn_Touch")->IsActiveSelf(); }, 5));

    title.LoginStateStart();
    // The half second puts each check midway between two steps of the label, which changes once a
    // second and returns to no dots after three.
    host.RunSeconds(0.5);
    for (const char* dots : {".", "..", "...", "", "."}) {
        host.RunSeconds(1);
        // The invisible left-to-right mark after the service name is part of the label's text.
        EXPECT_EQ(title.GetLabelTxt("txt_Login")->Text(),
                  GPGSMgr::Instance().GameServiceName() + "\u200E Login" + dots);
    }
}

TEST_F(Startup, AFailedManagerLogsNoSuccessAndTheTitleStillFollows) {
    // An empty template has no camera component, which makes CameraMgr fail while startup carries
    // on.
    AddTemplate("Prefabs/Camera/BaseCamera", "{}");
    EXPECT_TRUE(ReachesTheTitle());
    EXPECT_TRUE(log.TakeError("camera component is null!!"));
    EXPECT_EQ(log.Count("CameraMgr Init fail!"), 1);
    EXPECT_EQ(log.Count("CameraMgr Init Success!!"), 0);
}

TEST_F(Startup, ABadRowStopsLoadingWithANoticeThatNamesIt) {
    std::string table = *Resources::ReadText("Table/CampFireTable", ".xml");
    // Turns the first 5000 after "HPHeal" into x5000, which is not a number. If the table no
    // longer held either text, insert would throw out_of_range.
    table.insert(table.find("5000", table.find("HPHeal")), "x");
    Resources::AddText("Table/CampFireTable", ".xml", table);
    EXPECT_FALSE(ReachesTheTitle());
    EXPECT_TRUE(log.TakeError("CampFireTable"));
    EXPECT_NE(Notice().find("HPHeal"), std::string::npos);
    EXPECT_EQ(log.Count("Table AllLoad Success!!"), 0);
}

TEST_F(Startup, SoDoesATableThatCannotBeRead) {
    Resources::AddText("Table/CampFireTable", ".xml", "<");
    EXPECT_FALSE(ReachesTheTitle());
    // The result is not checked: an error that names the table is taken out of the log if there is
    // one, but is not required.
    log.TakeError("CampFireTable");
    EXPECT_TRUE(log.TakeError("Load xml file error!!"));
    EXPECT_TRUE(log.TakeError("could not be read"));
    EXPECT_NE(Notice(), "");
    EXPECT_EQ(log.Count("Table AllLoad Success!!"), 0);
}

}  // namespace
}  // namespace VOzizevode
