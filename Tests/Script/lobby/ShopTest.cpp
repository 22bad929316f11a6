// The shop on rows of the test's own, and in states that no taps reach. The rest is played by Tests/play/shop-*.play.

#include "Script/UI/UI_Lobby.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AllTables.h"
#include "Tests/support/LobbyTest.h"
#include "Tests/support/TableRows.h"

namespace VOzizevode {
namespace {

using Testing::GiveRow;

// The tests put their own drop ids and counts into real offers, so results are fixed although the
// shop draws at random.
class Shop : public Testing::LobbyTest {
protected:
    static constexpr int kPieceDraw = 1;  ///< Always two rare pieces.
    // This row exists but names no groups, so a draw from it finds nothing.
    static constexpr int kEmptyDraw = 2;

    Shop() {
        GiveRow(WealthDropGroupTable{.m_nindex = 1, .m_nWealthIdx{ToInt(WealthType::PIECE_RARE)}, .m_nWealthValue{2}});
        // The full rate leaves no roll that misses, so each draw gives exactly two rare pieces.
        GiveRow(DropTable{.m_nindex = kPieceDraw, .m_nWealthGroupIdx{1}, .m_nWealthGroupRate{kRateScale}});
        GiveRow<DropTable>(kEmptyDraw);
        // Enough for two big boxes at 10 keys each.
        User().KEY_GOLD = 20;
        Play({"tap btn_menu0", "wait 1"});
    }

    // Works on a copy of the offer's row and changes just what is drawn and how often; the price
    // and the id stay as they were.
    static ShopTable& Stock(const ShopTable* offer, int dropId, int draws) {
        ShopTable& row = GiveRow(*offer);
        row.m_nDropTableIdx = dropId;
        row.m_nDropTableValue = draws;
        return row;
    }
    static const ShopTable* BigBox() { return KindOf(GACHA_BOX::GOLD_BIG_BOX)->Row(); }
    static int Pieces() { return User().GetVarurPieceCount(VARUR_GRADE::RARE); }
};

// A package already bought is not offered. A level, if set, decides and the chapter is ignored: at
// level 9, {3, 9, kShut, kBought} is offered, while level 10 is refused although its chapter is
// open. Without a level the chapter decides, and an unknown one such as 7 counts as shut. The
// package named in m_nLimitIdx must also have been bought, but this counts only beside a level or
// a chapter, as the first case shows.
TEST_F(Shop, OffersAPackageByItsFirstCondition) {
    constexpr int kBought = 1;
    constexpr int kNotBought = 2;
    constexpr int kOpen = kFirstChapterIds[0];
    constexpr int kShut = kOpen + 1;
    User().USER_LEVEL = 9;
    Profile().IsBuyPackage[kBought] = true;
    const struct {
        int id, level, chapter, after;
        bool offered;
    } cases[] = {
        {3, 0, 0, kNotBought, true},  {kBought, 0, 0, 0, false},    {3, 10, kOpen, 0, false},
        {3, 9, kShut, kBought, true}, {3, 9, 0, kNotBought, false}, {3, 0, kOpen, kBought, true},
        {3, 0, kShut, 0, false},      {3, 0, 7, 0, false},          {3, 0, kOpen, kNotBought, false},
    };
    for (const auto& c : cases) {
        const ShopTable package{
            .m_nindex = c.id, .m_nConditionLv = c.level, .m_nConditionChapter = c.chapter, .m_nLimitIdx = c.after};
        EXPECT_EQ(IsOnOffer(package), c.offered) << "case " << &c - cases;
    }
}

// Gold is priced in rubies even if the row has a text. For other kinds a text id of 0 means that
// the store's own price is shown.
TEST_F(Shop, APriceIsInRubiesForGoldElseTheRowsOwnTextElseTheStores) {
    constexpr int kPriceText = 900000397;
    // If this text were missing, the second case would merely compare two empty strings.
    ASSERT_FALSE(LocalText(kPriceText).empty());
    ASSERT_EQ(GPGSMgr::Instance().GetLocalCost("varur.ruby1"), "$0.99");
    const struct {
        SHOP_TYPE type;
        int priceText;
        std::string shown;
    } cases[] = {
        {SHOP_TYPE::GOLD, kPriceText, "x8"},
        {SHOP_TYPE::RUBY, kPriceText, LocalText(kPriceText)},
        {SHOP_TYPE::RUBY, 0, "$0.99"},
        {SHOP_TYPE::PACKAGE, 0, "$0.99"},
    };
    for (const auto& c : cases) {
        const ShopTable offer{.m_nGoodsType = c.type,
                              .m_nPriceRubyValue = 8,
                              .m_nPriceWonLocal = c.priceText,
                              .m_szGoogleCode = "varur.ruby1"};
        EXPECT_EQ(PriceLabel(offer), c.shown) << "case " << &c - cases;
    }
}

TEST_F(Shop, ABigBoxRevealsOneByOneAndGrantsAlsoWhatFindsNoSlot) {
    Stock(BigBox(), kPieceDraw, 13);
    // Thirteen draws of two pieces make 26, stored as soon as the box is tapped and before
    // anything is revealed.
    Play({"tap btn_GoldBigBox", R"(expect store GOODS_DATA "Rare_Piece":26,)"});
    // Slot 0 is still hidden at 1.7 s, shows its back at 2.0 s and its content at 2.3 s, when slot
    // 1 has not yet begun. The exit appears between 8.7 and 9.2 s.
    Play({"wait 1.7", "expect hidden TenBox/Slot0", "wait 0.3", "expect visible TenBox/Slot0/Back", "wait 0.3",
          R"(expect text UIPopup_GachaResult/txt_Name0 Rare Piece\nx2)",
          "expect visible UIPopup_GachaResult/img_ItemIcon0", "expect hidden UIPopup_GachaResult/img_Mana0",
          "expect hidden TenBox/Slot1"});
    Play({"wait 6.4", "expect hidden btn_Exit", "wait 0.5", "expect visible btn_Exit"});
}

// An empty result opens no popup and leaves all 20 keys. Two draws then fill slots 0 and 1 and
// leave slot 2 hidden.
TEST_F(Shop, ABoxShowsTheFewThatItFindsAndCostsNothingIfItFindsNone) {
    Stock(BigBox(), kEmptyDraw, 11);
    Play({"allow-errors", "tap btn_GoldBigBox", "expect popups"});
    EXPECT_TRUE(log.TakeError("nothing was drawn"));
    EXPECT_EQ(User().KEY_GOLD, 20);

    Stock(BigBox(), kPieceDraw, 2);
    Play({"tap btn_GoldBigBox", "until visible btn_Exit 4", "expect visible TenBox/Slot1",
          "expect hidden TenBox/Slot2"});
}

TEST_F(Shop, ANewVarurIsSavedBeforeItIsRevealed) {
    constexpr int kUnowned = 100000118;
    constexpr int kVarurDraw = 3;
    // The later count of 2 proves both draws only if no card was held before.
    ASSERT_FALSE(User().FindVarur(kUnowned));
    GiveRow(UnitDropGroupTable{.m_nindex = 1, .m_nUnitIdx{kUnowned}});
    GiveRow(DropTable{.m_nindex = kVarurDraw, .m_nUnitGroupIdx{1}, .m_nUnitGroupRate{kRateScale}});
    Stock(BigBox(), kVarurDraw, 2);
    // The restart comes 0.1 s after the tap, well before the first reveal, so what is found
    // afterwards can only come from the store: two cards, and 10 of the 20 keys.
    Play(
        {"tap btn_GoldBigBox", "wait 0.1", "restart", "until visible btn_Touch", "tap btn_Touch", "until scene LOBBY"});
    const auto varur = User().FindVarur(kUnowned);
    ASSERT_TRUE(varur);
    EXPECT_EQ(varur->cardCount, 2);
    EXPECT_EQ(User().KEY_GOLD, 10);
}

// Nine draws of two pieces make 18. The last draw has no slot in the popup, yet its pieces must be
// counted.
TEST_F(Shop, APackageGrantsAlsoWhatFindsNoSlot) {
    const ShopTable& package = Stock(OfferAt(SHOP_TYPE::PACKAGE, 0), kPieceDraw, 9);
    // The purchase is granted first, and the message carries its result to the popup.
    Send(SceneMsgID::PURCHASE_SUCCESS, Profile().GrantPurchase(package.m_nindex));
    Play({"wait 1", "expect popups UIPopup_Package", "expect visible UIPopup_Package/Slot7"});
    EXPECT_EQ(Pieces(), 18);
}

// The wait is 72 hours, or 259200 s. After 169138 s and a little more than half a second, 90061
// whole seconds remain, shown as 25:01:01: hours run past 24, and fractions are dropped. Another
// 100000 s makes the box free. Setting the clock back makes it wait again, which regained focus
// must show at once.
TEST_F(Shop, CountsDownInWholeSecondsAndRedrawsOnRegainedFocus) {
    Send(SceneMsgID::LOBBY_FREE_PLATINUM_GACHA_AD_VIEW_SUCCESS);
    Play({"wait 0.5", "expect text txt_PlatinumGachaTime 71:59:59", "clock 169138", "wait 0.1",
          "expect text txt_PlatinumGachaTime 25:01:01", "until visible btn_Exit", "back"});
    Play({"clock 100000", "wait 0.1", "expect visible txt_PlatinumBoxFree"});
    Play({"clock -100000", "focus", "expect hidden txt_PlatinumBoxFree", "expect visible txt_PlatinumGachaTime"});
}

TEST_F(Shop, AGoldPackChecksTheRubiesAgainWhenItIsConfirmed) {
    // Exactly the price, so the question opens; taking one ruby away while it is open must make
    // the confirmation fail.
    User().USER_DIA = OfferAt(SHOP_TYPE::GOLD, 0)->m_nPriceRubyValue;
    const int gold = User().USER_GOLD;
    Play({"tap btn_Gold", "wait 1.5", "tap btn_goldItem0", "wait 0.3",
          "expect text UIPopup_TwoButton/txt_Title Buy gold"});
    --User().USER_DIA;
    Play({"tap btn_One", "expect text UIPopup_TwoButton/txt_Title Not enough rubies"});
    EXPECT_EQ(User().USER_GOLD, gold);
}

// Other shortages are passed over without a popup.
TEST_F(Shop, OnlyAShortageOfGoldOrRubiesLeadsToTheShop) {
    for (const WealthType type : {WealthType::STAMINA, WealthType::KEY_GOLD, WealthType::PIECE_RARE}) {
        Send(SceneMsgID::LOBBY_GOODS_LACKS, type);
        Play({"wait 0.1", "expect popups"});
    }
    Send(SceneMsgID::LOBBY_GOODS_LACKS, WealthType::RUBY);
    Play({"wait 0.3", "expect text UIPopup_TwoButton/txt_Title Not enough rubies"});
}

}  // namespace
}  // namespace VOzizevode
