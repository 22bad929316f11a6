// What the lobby does in states that no sequence of taps reaches. The rest is played by Tests/play/lobby-*.play.

#include "Tests/support/LobbyTest.h"
#include "Engine/ui/Panel.h"
#include "Script/UI/Popup/UIPopup_OneButton.h"
#include "Script/UI/Popup/lobby/UIPopup_LevelGift.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/lobby/GoodsEff.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {
namespace {

using enum SceneMsgID;

// Five pages lie at 0, 0.25, 0.5, 0.75 and 1. A position halfway between two goes to the later
// one, as 0.375 does to STAGE, except that 0.875 stays with ABILITY. Positions outside 0 to 1
// belong to no page.
TEST(LobbyMenu, FollowsThePager) {
    using enum UI_LOBBY_PAGE_TYPE;
    const std::pair<float, std::optional<UI_LOBBY_PAGE_TYPE>> cases[] = {
        {-0.01F, {}},      {0, SHOP},         {0.125F, VARUR}, {0.375F, STAGE},
        {0.625F, ABILITY}, {0.875F, ABILITY}, {1, OPTION},     {1.01F, {}}};
    for (const auto& [position, page] : cases) EXPECT_EQ(LobbyMenu::PageAt(position), page) << position;

    LobbyMenu menu;
    // Six places serve five buttons because the chosen one takes up two. With VARUR chosen, button
    // 1 sits midway between 100 and 200 and is raised to 108, while the buttons after it move one
    // place on: button 2 stands at 300, not 200.
    menu.arrButtonPosX = {0, 100, 200, 300, 400, 500};
    const Vec2 places[] = {{0, 58}, {150, 108}, {300, 58}, {400, 58}, {500, 58}};
    for (int button = 0; button < kLobbyPageCount; ++button) EXPECT_EQ(menu.PlaceOf(button, VARUR), places[button]);
}

class Lobby : public Testing::LobbyTest {
protected:
    /// Comes into the lobby anew, as after a run.
    void Return() {
        SceneMgr::Instance().SetScene(SceneID::INTRO, true);
        SceneMgr::Instance().SetScene(SceneID::LOBBY, true);
        Play({"wait 1"});
    }
    // Lays an unrelated popup over whatever is open, so that a test can address the popup beneath
    // it.
    static void OpenNotice() { UIMgr::Instance().AddUIPopup<UIPopup_OneButton>()->DataSetting(true, "", "", ""); }
};

TEST_F(Lobby, AnEntryThatFailsGivesTheStaminaAndTheInputBack) {
    // A copy with an id that no chapter has, but with the real energy cost, so the entry is paid
    // for before it fails.
    ChapterTable unknown = *Profile().GetCurrentChapterInfo()->tbInfo;
    unknown.m_nindex = 7;
    Profile().GetCurrentChapterInfo()->tbInfo = &unknown;
    const int stamina = User().USER_STAMINA;

    Play({"allow-errors", "tap btn_Start"});
    // The cost is taken at the tap itself. A second later the failure has given it back, and
    // btn_Start can be used again.
    EXPECT_EQ(User().USER_STAMINA, stamina - unknown.m_nUseEnergy);
    Play({"wait 1", "expect popups", "expect visible btn_Start"});
    EXPECT_TRUE(log.TakeError("chapterId(7) - Table Null"));
    EXPECT_EQ(User().USER_STAMINA, stamina);
}

TEST_F(Lobby, AnUnknownCurrentChapterFallsBackToTheFirst) {
    Profile().SetCURR_CHAPTER_ID(7);
    Return();
    EXPECT_EQ(Profile().CURR_CHAPTER_ID(), kFirstChapterIds[0]);
}

// The first return shows the popup, and the back key closes it and stores the new chapter as the
// current one. The second return must stay quiet, since the announcement has been used up.
TEST_F(Lobby, AnnouncesANewChapterOnceAndMovesToIt) {
    const int second = kFirstChapterIds[0] + 1;
    Profile().NEW_CHAPTER_ID = second;
    Return();
    Play({"expect popups UIPopup_NewChapter", "expect hidden btn_Start", "lint", "back", "expect popups",
          "expect visible btn_Start", fmt::format("expect store CHAPTER_DATA \"_curChapterId\":{}", second)});
    Return();
    Play({"expect popups"});

    // Its button, unlike the back key, goes on to the question of a rating.
    Send(LOBBY_CHAPTER_OPEN_POPUP_OPEN, second);
    Play({"wait 1", "tap btn_Back", "expect popups UIPopup_TwoButton"});
}

// The messages must find their popup by its kind and not take the topmost one. The stamina popup
// goes away beneath the notice, which stays until the back key closes it; the level gift popup
// outlives its reward and goes on its own close message.
TEST_F(Lobby, RewardsAndClosesPassOverAPopupThatLiesOnTop) {
    const int stamina = User().USER_STAMINA;
    Play({"tap btn_Stamina"});
    OpenNotice();
    // Stands in for the request that a real ad would have made; the success message must set it
    // back to NONE.
    GPGSMgr::Instance().SetAD_TYPE(AD_VIEW_TYPE::STAMINA);
    Send(LOBBY_STAMINA_BUY_AD_VIEW_SUCCESS);
    EXPECT_EQ(GPGSMgr::Instance().AD_TYPE(), AD_VIEW_TYPE::NONE);
    Play({"wait 2.1", "expect popups UIPopup_OneButton", "back"});
    EXPECT_GT(User().USER_STAMINA, stamina);

    Play({"tap btn_Level"});
    OpenNotice();
    Send(LOBBY_LEVEL_GIFT_AD_VIEW_SUCCESS);
    EXPECT_EQ(Profile().GetDicAccountLevelGift().size(), 1U);
    Play({"back", "expect popups UIPopup_LevelGift", "expect hidden btn_Start"});
    OpenNotice();
    Send(LOBBY_LEVEL_GIFT_POPUP_CLOSE);
    Play({"expect popups UIPopup_OneButton", "expect visible btn_Start"});
}

TEST_F(Lobby, AGiftIsPaidOnlyFromInsideTheListAndOnlyOnce) {
    const int gold = User().USER_GOLD;
    Play({"tap btn_Level", "wait 0.5"});
    auto* popup = UIMgr::Instance().PeekExistPopup<UIPopup_LevelGift>();
    Panel& list = *popup->UIROOT()->FindDescendant("LevelScrollView")->GetComponent<Panel>();
    // Scrolls the list far away, so that both buttons lie outside the visible area and taps on
    // them must pay nothing.
    list.clipOffset.x = -5000;
    Play({"tap btn_Receive", "tap btn_AdReceive", "wait 0.1"});
    EXPECT_EQ(User().USER_GOLD, gold);

    // Cancels the panel's own offset and brings the gifts back into view.
    list.clipOffset.x = -list.GetNode().LocalPosition().x;
    Play({"tap btn_Receive"});
    const int paid = User().USER_GOLD;
    EXPECT_GT(paid, gold);
    // The tap has already taken this gift, so a late ad reward for it must leave the gold alone.
    popup->AdSuccess();
    EXPECT_EQ(User().USER_GOLD, paid);
}

// Gold keys have no flying picture, so no effect is created for them alone. Gold and rubies show
// their two pictures and not the stamina one, and after 1.2 s the effect has removed itself.
TEST_F(Lobby, GoodsFlyOnlyIfThereAreAnyAndThenGo) {
    const Vec3 middle = UIMgr::Instance().GetNode().Position();
    UI_Lobby::Current()->PackageBuyAni(GoodsEffectInfo().Add(WealthType::KEY_GOLD, middle));
    EXPECT_FALSE(Node::FindComponentInScene<GoodsEff>());

    UI_Lobby::Current()->PackageBuyAni(GoodsEffectInfo().Add(WealthType::GOLD, middle).Add(WealthType::RUBY, middle));
    Play({"wait 1", "expect visible UI_GoodsEff/Coin", "expect visible UI_GoodsEff/Dia",
          "expect hidden UI_GoodsEff/Stamina", "wait 0.2"});
    EXPECT_FALSE(Node::FindComponentInScene<GoodsEff>());
}

TEST_F(Lobby, AGuestCanSignIn) {
    SceneMgr::Instance().SetScene(SceneID::INTRO, true);
    Play({"until visible btn_Touch"});
    // Set between the intro and the lobby, so that the lobby is built for a guest and offers
    // btn_GameCenter. A successful sign-in hides the button and changes the login type.
    Profile().LOGIN_TYPE = LOGIN_TYPE::GUEST;
    SceneMgr::Instance().SetScene(SceneID::LOBBY, true);
    Play({"wait 0.5", "tap btn_menu4", "wait 1", "lint", "tap btn_GameCenter", "wait 1",
          "expect hidden btn_GameCenter"});
    EXPECT_EQ(Profile().LOGIN_TYPE, LOGIN_TYPE::LOGIN);
}

// The back key opens the question, closes it and opens it again; btn_One then declines, and one
// more back key asks anew. None of this may request a quit, which btn_Two alone does.
TEST_F(Lobby, QuitsOnlyWhenThatIsConfirmed) {
    Play({"back", "back", "back", "wait 0.5", "tap btn_One", "back", "wait 0.5"});
    EXPECT_FALSE(driver.Host().GetRuntime().IsQuitRequested());
    Play({"tap btn_Two"});
    EXPECT_TRUE(driver.Host().GetRuntime().IsQuitRequested());
}

}  // namespace
}  // namespace VOzizevode
