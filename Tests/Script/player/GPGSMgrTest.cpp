/*
 * Drives the Gate() through the test host with switchable service outages. Calls start a sign-in,
 * video, purchase or config fetch. Simulated time and taps on on-screen buttons then carry it to
 * its end, which shows up in the sent messages, the log, the profile or the user data.
 * TakeMessages() empties what was sent, so each comparison covers just what came after the
 * previous one. Time has to advance between a request and its tap, because the button is looked up
 * on screen.
 */
#include "Engine/input/Input.h"
#include "Script/UI/UIClasses.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/tables/rows/AllTables.h"
#include "Tests/support/ProfileTest.h"

namespace VOzizevode {
namespace {

using Services::Outage;
using Testing::GiveRow;
using Messages = std::vector<SceneMsgID>;
using enum SceneMsgID;

class PlatformGate : public Testing::ProfileTest {
protected:
    // Subscribes before the test body runs, so a miss reported inside the first PlayFullAd() call
    // is also caught.
    PlatformGate() {
        Gate().adMissed.Add([this](AD_VIEW_TYPE purpose) { missed.push_back(purpose); });
    }

    // Looks the button up after the wait, so it may appear at any moment until then. The two
    // frames afterwards let the tap's consequences arrive before the test checks them.
    void TapAfter(double seconds, std::string_view button) {
        host.RunSeconds(seconds);
        Tap(PlaceOf(button));
        host.RunFrames(2);
    }

    // Collects in order of arrival and is not cleared between steps, so a test compares the whole
    // history of misses.
    std::vector<AD_VIEW_TYPE> missed;
};

TEST_F(PlatformGate, SignInFailsAndThenSucceeds) {
    outages.Begin(Outage::SignIn);
    Gate().SetLoginType(LOGIN_TYPE::GUEST);
    Gate().SignIn();
    // Two failed calls, yet a single message is expected, and the login type stays GUEST.
    Gate().LobbySignIn();
    host.RunFrames(2);
    EXPECT_EQ(TakeMessages(), Messages{INTRO_LOGIN_FAIL});
    EXPECT_EQ(Profile().LOGIN_TYPE, LOGIN_TYPE::GUEST);

    outages.End(Outage::SignIn);
    Gate().SignIn();
    host.RunFrames(2);
    // No frame runs between this call and the check, so its message has to go out within the call
    // itself.
    Gate().LobbySignIn();
    EXPECT_EQ(TakeMessages(), (Messages{INTRO_START_BUTTON_ON, UI_LOBBY_LOGIN}));
    // Reads the stored preference, because the profile in memory alone would not show that the
    // login type was saved.
    EXPECT_EQ(Services::GetPlatform().preferences->GetInt("LOGIN_TYPE"), 1);
}

TEST_F(PlatformGate, TheFirstLanguageComesFromTwoLetters) {
    // Covers an upper-case code, a code with a region suffix, a language that falls back to
    // ENGLISH, and a plain match.
    const std::pair<const char*, LANGUAGE> cases[] = {{"ZH", LANGUAGE::TAIWANESE},
                                                      {"pt-BR", LANGUAGE::PORTUGUESE},
                                                      {"nl", LANGUAGE::ENGLISH},
                                                      {"cs", LANGUAGE::CZECH}};
    for (const auto& [code, language] : cases) {
        Gate().FirstLanguageSetting(code);
        EXPECT_EQ(Profile().FIRST_LANGUAGE, language) << code;
    }
}

TEST_F(PlatformGate, AchievementsAreKeptAndShown) {
    Gate().ReportAchievement("achievementReachLevel5", 100);
    Gate().ReportAchievement("nothing", 100);
    Gate().ShowAchievementsUI();
    // No frame has run since the report, so the node has to be in the scene by the time the calls
    // return.
    EXPECT_TRUE(Node::FindInScene("AchievementEarned"));
    TapAfter(0.5, "btn_AchievementsClose");
    EXPECT_EQ(log.Count("ReportAchievement Success = ID :achievementReachLevel5."), 1);
    EXPECT_EQ(log.Count("ReportAchievement Error = ID :nothing"), 1);
    EXPECT_EQ(log.Count("Achievements view dismissed."), 1);
}

TEST_F(PlatformGate, AWatchedVideoRewardsItsRequesterOnly) {
    // The first request gets the video. The repeated GACHA request adds neither a second reward
    // nor a miss, while STAMINA, a different purpose, is reported as missed.
    Gate().PlayFullAd(AD_VIEW_TYPE::GACHA);
    Gate().PlayFullAd(AD_VIEW_TYPE::GACHA);
    Gate().PlayFullAd(AD_VIEW_TYPE::STAMINA);
    // The outage starts after the request, so the video already under way must still play to its
    // end and pay.
    outages.Begin(Outage::Ads);
    host.RunSeconds(3.1);
    EXPECT_TRUE(Gate().IsAdShowing());
    // Three requests block the keys once. A count of 3 would leave the keys blocked after the
    // single close.
    EXPECT_EQ(System<Input>().keyBlockers, 1);
    // The reward waits for the close button even though the video has run long enough.
    EXPECT_TRUE(sent.empty());

    TapAfter(0, "btn_AdClose");
    EXPECT_EQ(TakeMessages(), Messages{LOBBY_FREE_GACHA_AD_VIEW_SUCCESS});
    EXPECT_EQ(missed, std::vector{AD_VIEW_TYPE::STAMINA});
    EXPECT_FALSE(Gate().IsAdShowing());
    EXPECT_EQ(System<Input>().keyBlockers, 0);
}

TEST_F(PlatformGate, TheRequesterLearnsOfAVideoThatIsSkippedOrMissing) {
    Gate().PlayFullAd(AD_VIEW_TYPE::REVIVAL);
    // Closing after 2.5 seconds counts as skipped, while 3.1 seconds in the last step earns the
    // reward, so the limit lies between the two.
    TapAfter(2.5, "btn_AdClose");
    outages.Begin(Outage::Ads);
    Gate().PlayFullAd(AD_VIEW_TYPE::LEVEL_GIFT);
    host.RunFrames(2);
    EXPECT_EQ(missed, (std::vector{AD_VIEW_TYPE::REVIVAL, AD_VIEW_TYPE::LEVEL_GIFT}));
    EXPECT_TRUE(sent.empty());

    outages.End(Outage::Ads);
    // The request made in the outage found no video, so one is loaded and given a frame before the
    // next request.
    Gate().LoadAd();
    host.RunFrames();
    Gate().PlayFullAd(AD_VIEW_TYPE::DWARF_RETRY);
    TapAfter(3.1, "btn_AdClose");
    EXPECT_EQ(TakeMessages(), Messages{INGAME_RETRY_DWARF_SHOP_SUCCESS});
}

TEST_F(PlatformGate, AnInterstitialAlwaysEndsInItsMessage) {
    // The second run asks for no load in between, so a further interstitial must be ready after
    // the first one closes.
    for (int run = 0; run < 2; ++run) {
        Gate().PlayInterAd();
        EXPECT_TRUE(sent.empty());
        TapAfter(0.5, "btn_AdClose");
        EXPECT_EQ(TakeMessages(), Messages{INGAME_END_AD_SUCCESS});
    }
    outages.Begin(Outage::Ads);
    Gate().PlayInterAd();
    // Without an ad the message comes inside the call, with no tap and no frame, so a stage end
    // that waits for it still goes on.
    EXPECT_EQ(TakeMessages(), Messages{INGAME_END_AD_SUCCESS});
}

class Purchases : public PlatformGate {
protected:
    static constexpr int kRubies = 1;
    static constexpr int kPackage = 2;

    Purchases() {
        // The second field is the identifier that transactions and GetLocalCost() use, and the
        // first matches the shop row's index.
        Services::GetPlatform().settings.products = {{"1", "rubies", "$1"}, {"2", "package", "$2", true}};
        GiveRow(ShopTable{.m_nindex = kRubies, .m_nGoodsType = SHOP_TYPE::RUBY, .m_nWealthValue = {80}});
        // The package brings 3 resurrection keys and two draws from drop table 1.
        GiveRow(ShopTable{.m_nindex = kPackage,
                          .m_nDropTableIdx = 1,
                          .m_nDropTableValue = 2,
                          .m_nWealthIdx = {ToInt(WealthType::KEY_RESURRECTION)},
                          .m_nWealthValue = {3}});
        // Group 1 is hit at the full rate and holds unit 16 alone, so both draws are certain to
        // give that unit.
        GiveRow(DropTable{.m_nindex = 1, .m_nUnitGroupIdx = {1}, .m_nUnitGroupRate = {kRateScale}});
        GiveRow(UnitDropGroupTable{1, {16}});
    }
};

TEST_F(Purchases, WhatWasPaidIsGrantedOnceWhateverIsCurrent) {
    Gate().BuyItem(kRubies);
    // Ordered while the first purchase is pending, it must leave no trace: the package is still
    // unsold at the end.
    Gate().BuyItem(kPackage);
    // The flag and the scene change between order and confirmation, so the grant has to follow
    // from the transaction and not from the current state.
    Profile().IS_RUBY = false;
    SceneMgr::Instance().SetScene(SceneID::INTRO, true);
    TapAfter(0.5, "btn_PurchaseConfirm");
    // Has to be read before TakeMessages() empties the list.
    EXPECT_EQ(Param<Purchase>(sent.back().second).shopId, kRubies);
    EXPECT_EQ(TakeMessages(), (Messages{UI_LOADING_POPUP_ON, UI_LOADING_POPUP_CLOSE, PURCHASE_SUCCESS}));

    // Delivers the first order's transaction again under the same id. A second grant would make
    // the rubies 160 instead of 80.
    Services::GetPlatform().billing->didFinishTransaction.Emit(
        {"local-1", "rubies", Services::Transaction::State::Purchased, true});
    Restart();
    EXPECT_EQ(User().USER_DIA, 80);
    EXPECT_TRUE(Profile().IsBuyPackage.empty());
}

TEST_F(Purchases, APackageBringsItsDrawsAndIsSoldOnce) {
    Gate().BuyItem(kPackage);
    TapAfter(0.5, "btn_PurchaseConfirm");
    EXPECT_EQ(Param<Purchase>(sent.back().second).results.size(), 2U);
    Restart();
    EXPECT_EQ(User().KEY_RESURRECTION, 3);
    EXPECT_EQ(User().FindVarur(16)->cardCount, 2);
    EXPECT_TRUE(Profile().IsBuyPackage.contains(kPackage));

    TakeMessages();
    // Neither a package already sold nor an index without a shop row may start an order.
    Gate().BuyItem(kPackage);
    Gate().BuyItem(404);
    EXPECT_FALSE(Gate().IsPurchasePending());
    EXPECT_EQ(TakeMessages(), Messages{}) << "a loading popup that nothing closes";
}

TEST_F(Purchases, OneThatIsCancelledFailsOrIsNotVerifiedGrantsNothing) {
    // The same package can be ordered three times because an order that fails does not mark it as
    // sold.
    const auto order = [&](const char* button) {
        Gate().BuyItem(kPackage);
        TapAfter(0.5, button);
        EXPECT_EQ(TakeMessages(), (Messages{UI_LOADING_POPUP_ON, UI_LOADING_POPUP_CLOSE}));
    };
    order("btn_PurchaseCancel");
    for (const Outage outage : {Outage::Purchase, Outage::Verification}) {
        outages.Begin(outage);
        order("btn_PurchaseConfirm");
        outages.End(outage);
    }
    EXPECT_EQ(User().KEY_RESURRECTION, 0);
    // Orders are numbered as they are placed: the cancelled one is 1, the failed one 2, and the
    // unverified one 3.
    EXPECT_EQ(log.Count("ERROR : the receipt is not valid, ID : local-3"), 1);
}

TEST_F(Purchases, TheFirstPriceOfAnIdentifierWins) {
    // Both entries share the identifier "a", so the later "$2" must not overwrite "$1". An unknown
    // identifier gives an empty price.
    Services::GetPlatform().billing->didFinishProductsRequest.Emit({{"1", "a", "$1"}, {"2", "a", "$2"}}, "");
    EXPECT_EQ(Gate().GetLocalCost("a"), "$1");
    EXPECT_EQ(Gate().GetLocalCost("b"), "");
}

TEST_F(PlatformGate, TheRatingIsAskedForOnce) {
    RegisterUIClasses();
    Gate().StarPush();
    TapAfter(0.5, "btn_One");
    EXPECT_EQ(log.Count("Opening https://"), 1);
    // The first popup was answered, so this call must open none.
    Gate().StarPush();
    EXPECT_FALSE(UIMgr::Instance().PeekCurrentPopup());
}

TEST_F(PlatformGate, AFailedFetchLeavesTheDefaultsAndTheGameOpen) {
    outages.Begin(Outage::Remote);
    Gate().RemoteConfigInit();
    Gate().RemoteConfigFetch();
    host.RunFrames();
    // The message goes out although the fetch failed, so loading can continue with the default
    // values.
    EXPECT_EQ(TakeMessages(), Messages{LOADING_APP_VERSION_CHECK});
    Gate().SetRemoteData();
    EXPECT_EQ(Gate().AppIsOpen, "true");
    EXPECT_EQ(Gate().GetVersionInfo(), 1);
}

}  // namespace
}  // namespace VOzizevode
