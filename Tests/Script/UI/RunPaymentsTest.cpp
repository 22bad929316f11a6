// The popups of a run that touch the profile: the black market, the revival and the result.

#include "Engine/ui/controls/Button.h"
#include "Script/UI/Popup/run/UIPopup_Die.h"
#include "Script/UI/Popup/run/UIPopup_GameEnd.h"
#include "Tests/support/RunScreenTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SceneMsgID;

class RunPayments : public RunScreenTest {
protected:
    static constexpr int kKey = ToInt(WealthType::KEY_GOLD);

    /// Packs of 10 and 25 rubies, and 1000 gold for 8 rubies.
    RunPayments() {
        const auto givePack = [](int id, SHOP_TYPE type, int amount, int rubies) {
            GiveRow(ShopTable{
                .m_nindex = id, .m_nGoodsType = type, .m_nWealthValue = {amount}, .m_nPriceRubyValue = rubies});
        };
        givePack(604000301, SHOP_TYPE::RUBY, 10, 0);
        givePack(604000302, SHOP_TYPE::RUBY, 25, 0);
        givePack(604000401, SHOP_TYPE::GOLD, 1000, 8);
        GiveRow(
            WealthTable{.m_nindex = kKey, .m_szIconName = "Goldkey_Icon", .m_nPriceCoin = 700, .m_nPriceRuby = 100});
        Restart();
        Gate().SignIn();
        host.RunFrames(2);
    }

    // The goods are saved at once, since several tests restart the game and then read the profile
    // back.
    static void Hold(int gold, int rubies, int keys = 0) {
        User().USER_GOLD = gold;
        User().USER_DIA = rubies;
        User().KEY_RESURRECTION = keys;
        Profile().SaveGoods();
    }
    static void OfferKey(bool forRubies) { Send(INGAME_OPEN_BLACKMARKET, UI_BlackMarketData{false, kKey, forRubies}); }
    void PayForPack() {
        TapOn("btn_Two");
        TapOn("btn_PurchaseConfirm");
        host.RunSeconds(0.5);
    }
    static AccountTable& Settings() { return Edit<AccountTable>(TABLE_IDX::ACCOUNT_TABLE); }
};

TEST_F(RunPayments, TheMarketOffersTheFirstPackThatCoversTheShortfallOrElseTheLast) {
    // The key costs 100 rubies. With 90 the shortfall is 10, which the small pack just covers;
    // with 89 it is 11 and takes the pack of 25; with 0 neither pack covers it, so the last is
    // offered.
    for (const auto& [rubies, pack] : {std::pair{99, 10}, {90, 10}, {89, 25}, {0, 25}}) {
        UIMgr::Instance().PopAllUIPopup();
        Hold(0, rubies);
        OfferKey(true);
        TapOn("btn_Yes");
        EXPECT_EQ(TextOf("txt_ItemCount"), std::to_string(pack));
        PayForPack();
        EXPECT_EQ(TextOf("txt_Dia"), std::to_string(rubies + pack));
        EXPECT_FALSE(Shows("btn_Two"));
    }
}

TEST_F(RunPayments, TheMarketSellsItsGoldPackForRubiesAndThenItsGoods) {
    Hold(0, 7);
    OfferKey(false);
    TapOn("btn_Yes");
    EXPECT_EQ(TextOf("txt_ItemCost"), "x8");
    TapOn("btn_Two");
    EXPECT_EQ(User().USER_GOLD, 0) << "one ruby short";
    // The 7 rubies do not reach the price of 8, so the pack of 10 is bought first and brings them
    // to 17.
    PayForPack();
    // These taps ask for the key again, buy 1000 gold for 8 rubies and then pay 700 of it for the
    // key.
    for (const char* button : {"btn_Yes", "btn_Two", "btn_Yes"}) TapOn(button);

    Restart();
    EXPECT_EQ(User().USER_DIA, 7 + 10 - 8);
    EXPECT_EQ(User().USER_GOLD, 1000 - 700);
    EXPECT_EQ(User().KEY_GOLD, 1);
}

TEST_F(RunPayments, APaidPackOutlivesItsPopup) {
    Hold(0, 0);
    Send(INGAME_DIE);
    TapOn("btn_RevivalRuby");
    TapOn("btn_Two");
    // The popup that asked for the purchase goes away before it is confirmed, and the rubies must
    // arrive all the same.
    UIMgr::Instance().PopAllUIPopup();
    TapOn("btn_PurchaseConfirm");
    host.RunSeconds(0.5);
    EXPECT_EQ(User().USER_DIA, 25);
}

TEST_F(RunPayments, TheTopBarShowsTheWayThroughThePresentLevel) {
    User().USER_LEVEL = 3;
    User().USER_EXP = 225;
    OfferKey(true);
    // 225 is a quarter of the way from 200 to 300; measured against the whole 300 it would read
    // 0.75.
    EXPECT_FLOAT_EQ(ValueOf("btn_Level"), 0.25F);
}

TEST_F(RunPayments, TheTopBarShowsStaminaAgainstTheProfilesCap) {
    User().USER_STAMINA = 7;
    User().USER_MAX_STAMINA = kStaminaCap + 5;  // unlike the level row, to tell which is shown
    Hold(120, 9);
    OfferKey(true);
    EXPECT_EQ(TextOf("txt_Stamina"), fmt::format("7/{}", kStaminaCap + 5));
    EXPECT_FLOAT_EQ(ValueOf("btn_Stamina"), 7.0F / (kStaminaCap + 5));
    EXPECT_EQ(std::pair(TextOf("txt_Gold"), TextOf("txt_Dia")), std::pair(std::string("120"), std::string("9")));
}

TEST_F(RunPayments, ARevivalIsSavedWhenItIsPaid) {
    Hold(0, 30, 1);
    // One way to pay is shown at a time, the key before the rubies. The restart after each round
    // drops whatever was not saved, so the second round must find the key spent and offer the
    // rubies.
    for (const auto& [offered, other] :
         {std::pair{"btn_RevivalKey", "btn_RevivalRuby"}, {"btn_RevivalRuby", "btn_RevivalKey"}}) {
        Send(INGAME_DIE);
        EXPECT_FALSE(Shows(other) || Shows("btn_RevivalAd"));
        TapOn(offered);
        EXPECT_FALSE(InGame().IsPause());
        Restart();
    }
    EXPECT_EQ(CountOf(INGAME_REVIVAL), 2);
    EXPECT_EQ(User().KEY_RESURRECTION, 0);
    EXPECT_EQ(User().USER_DIA, 0);
}

TEST_F(RunPayments, TheCountIsHeldForThePackAndForTheVideo) {
    Hold(0, 29);
    Send(INGAME_DIE);
    // A revival costs 30 rubies, so 29 lead to the offer of a pack. The count stands still behind
    // that offer and runs again once it is refused: 4.4 seconds later it shows 1 and is not yet
    // over.
    TapOn("btn_RevivalRuby");
    EXPECT_FALSE(RunUntilSent(INGAME_CHAPTER_RESULT, 8));
    TapOn("btn_One");
    EXPECT_FALSE(RunUntilSent(INGAME_CHAPTER_RESULT, 4.4));
    EXPECT_EQ(TextOf("txt_Count"), "1");

    UIMgr::Instance().PopAllUIPopup();
    // The full rate makes sure that the video is offered.
    Settings().m_nADRate = kRateScale;
    Send(INGAME_DIE);
    TapOn("btn_RevivalAd");
    EXPECT_FALSE(RunUntilSent(INGAME_CHAPTER_RESULT, 8));
    TapOn("btn_AdClose");
    host.RunFrames(2);
    EXPECT_EQ(CountOf(INGAME_REVIVAL), 1);
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(RunPayments, AVideoThatIsCutShortLetsTheCountRunOut) {
    Settings().m_nADRate = kRateScale;
    Send(INGAME_DIE);
    TapOn("btn_RevivalAd");
    // Closed at once, the video earns no revival, and the count goes on to the result.
    TapOn("btn_AdClose");
    EXPECT_TRUE(RunUntilSent(INGAME_CHAPTER_RESULT, 5));
    EXPECT_EQ(Open<UIPopup_Die>(), nullptr);
    EXPECT_NE(Open<UIPopup_GameEnd>(), nullptr);
}

TEST_F(RunPayments, TheResultGrantsEveryGiftThatItShowsAndIsLeftOnce) {
    const auto giveGift = [](int level, WealthType second) {
        // Places 0 and 2 hold gifts and place 1 is empty. The second count equals the level, so a
        // total tells which level it came from.
        Edit<AccountLevelTable>(AccountLevelId(level)).m_nResultWealthIdx = {ToInt(WealthType::GOLD), 0, ToInt(second)};
        Edit<AccountLevelTable>(AccountLevelId(level)).m_nResultWealthCount = {50, 0, level};
    };
    giveGift(4, WealthType::RUBY);
    giveGift(5, WealthType::KEY_GOLD);
    giveGift(6, WealthType::KEY_RESURRECTION);
    Hold(0, 0);
    User().USER_LEVEL = 6;
    // The display climbs from level 4 to 6, so the gifts of 5 and 6 are due: twice 50 gold, 5 of
    // KEY_GOLD and 6 of KEY_RESURRECTION. The rubies of level 4 must not turn up.
    Send(UI_INGAME_GAME_RESULT, UI_GameResultPopupData{kChapter, 4, true, 0.5F, 0.3F, 2, {{21, 2}}, {{kKey, 1}}});
    EXPECT_EQ(TextOf("txt_Level"), "LEVEL 4");
    TapOn("btn_Exit");
    EXPECT_EQ(CountOf(INGAME_EXIT), 0) << "not before all is shown";

    // The first close brings the display to its end, and after that the exit is accepted.
    TapOn("btn_Close");
    EXPECT_EQ(TextOf("txt_Level"), "LEVEL 6");
    EXPECT_FLOAT_EQ(ValueOf("Exp"), 0.3F);
    EXPECT_EQ(TextOf("txt_Gift0") + TextOf("txt_Gift2") + TextOf("txt_Gift4"), "x100x6x5");
    EXPECT_EQ(CountOf(REPORT_ACHIEVEMENT), 1);
    EXPECT_EQ(LastSent<std::string>(REPORT_ACHIEVEMENT), "achievementReachLevel5");

    TapOn("btn_Exit");
    EXPECT_FALSE(Get<Button>("btn_Exit").IsActive());
    EXPECT_EQ(CountOf(INGAME_EXIT), 1);
    Restart();
    EXPECT_EQ((std::array{User().USER_GOLD, User().USER_DIA, User().KEY_GOLD, User().KEY_RESURRECTION}),
              (std::array{100, 0, 5, 6}));
}

}  // namespace
}  // namespace Testing
