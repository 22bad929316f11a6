// The shop's four boxes: their prices, their openings, and the countdowns to the free ones.

#include "Script/UI/UI_Lobby.h"

#include "Engine/core/Time.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Script/UI/Popup/lobby/UIPopup_GachaResult.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {
namespace {

constexpr int kFreeText = 900000025;
constexpr int kOpeningsText = 900000377;
constexpr std::pair<std::string_view, int> kFixedTexts[] = {
    {"txt_BoxTitle", 900000027},        {"txt_GoldBoxTitle", 900000028},    {"txt_PlatinumBoxTitle", 900000029},
    {"txt_GoldBoxInfo", 900000030},     {"txt_PlatinumBoxInfo", 900000031}, {"txt_GoldBoxFree", kFreeText},
    {"txt_PlatinumBoxFree", kFreeText},
};

// The box times are counted in seconds, so 24 * kHour is 86400 and 72 * kHour is 259200.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// A box that opens for a video once in each period.
struct FreeBox {
    // The key by which FreeBoxOf finds the row, and the type under which the free time is loaded
    // and saved.
    GACHA_BOX type;
    std::string_view countdown;
    // In seconds, counted from the moment the free box is opened.
    int period;
    // Points into CommonData rather than holding a value, so that one loop serves both boxes while
    // the profile keeps the flag.
    bool CommonData::*isFree;
    // The moment, in seconds on the scale of Now(), from which the box is free. It is an absolute
    // time, so the countdown is the difference to Now() and needs no counter of its own.
    double ShopPage::*freeFrom;
    SceneMsgID askForVideo;
    REDDOT_SUB_TYPE dot;
};

// The order matters: GachaViewSetting takes the gold box from index 0 and the platinum box from
// index 1.
constexpr FreeBox kFreeBoxes[] = {
    {GACHA_BOX::GOLD_BOX, "txt_GoldGachaTime", 24 * kHour, &CommonData::CAN_FREE_GOLD_GACHA, &ShopPage::GoldGachaTime,
     SceneMsgID::LOBBY_FREE_GACHA_AD_VIEW, REDDOT_SUB_TYPE::SHOP_GOLD_GACHA},
    {GACHA_BOX::PLATINUM_BOX, "txt_PlatinumGachaTime", 72 * kHour, &CommonData::CAN_FREE_PLATINUM_GACHA,
     &ShopPage::PlatinumGachaTime, SceneMsgID::LOBBY_FREE_PLATINUM_GACHA_AD_VIEW, REDDOT_SUB_TYPE::SHOP_PLATINUM_GACHA},
};

/// Null for a box that is never free.
const FreeBox* FreeBoxOf(GACHA_BOX type) {
    const auto* box = std::ranges::find(kFreeBoxes, type, &FreeBox::type);
    return box == std::end(kFreeBoxes) ? nullptr : box;
}

// Seconds with their fraction, since the cast comes before the division. Saved free times are on
// this scale, so another unit or origin here would shift the times already stored.
double Now() {
    return static_cast<double>(Time::WallTicks()) / Time::kTicksPerSecond;
}

struct Price {
    WealthType goods;
    int amount;
};

/// What a box costs a player who is short of keys.
Price PriceOf(const ShopTable& box) {
    // A gold price that is not zero wins. The ruby price stands for the rest, even if it is zero
    // itself.
    if (box.m_nPriceGoldValue != 0) return {WealthType::GOLD, box.m_nPriceGoldValue};
    return {WealthType::RUBY, box.m_nPriceRubyValue};
}

/// Takes keys, or else goods. The keys are saved with the results.
bool PayFor(const BoxKind& box) {
    auto& profile = CommonData::Instance();
    if (profile.KeyConsume(box.key, box.Keys())) return true;
    // The row is used without a check. GachaBuy comes here only after DrawFrom has returned
    // something, which it does only for a box that has a row.
    const Price price = PriceOf(*box.Row());
    return profile.GoodsConsume(price.goods, price.amount);
}

/// Comes before the payment, so that a box with nothing in it costs nothing.
std::vector<GachaData> DrawFrom(const BoxKind& box) {
    const ShopTable* tb = box.Row();
    // A box without a row gives an empty list, just like a draw that finds nothing, so callers
    // have one failure to test for.
    auto results = tb ? GachaProcess(tb->m_nDropTableValue, tb->m_nDropTableIdx) : std::vector<GachaData>();
    if (results.empty()) Log::Error("UI_Lobby - nothing was drawn from the {}", box.name);
    return results;
}

}  // namespace

// Either asks for the video or sells the box. In the free case nothing is drawn or paid here, and
// the free time stays as it is until OpenFreeBox runs.
void UI_Lobby::GachaBuy(GACHA_BOX type) {
    const BoxKind* box = KindOf(type);
    if (!box) return;
    Log::Info("{}", box->typeName);
    // A box without a row in kFreeBoxes gives null and goes straight on to the paid opening.
    if (const FreeBox* free = FreeBoxOf(type); free && CommonData::Instance().*free->isFree) {
        SceneMgr::Instance().SendSceneEvent(free->askForVideo);
        return;
    }
    const std::vector<GachaData> results = DrawFrom(*box);
    // PayFor runs only if something was drawn. If the payment fails, the results are dropped and
    // the profile gets nothing.
    if (!results.empty() && PayFor(*box)) GachaResult(results, type, box->Row());
}

// Shared by the paid, the free and the piece draws. The grant comes first, because DrawsGranted
// refreshes displays that read the profile. The row may be null: a draw for pieces has none.
void UI_Lobby::GachaResult(const std::vector<GachaData>& results, GACHA_BOX type, const ShopTable* tb) {
    CommonData::Instance().Grant(Reward().AddDraws(results));
    DrawsGranted(results);
    if (const auto popup = UIMgr::Instance().AddUIPopup<UIPopup_GachaResult>()) popup->DataSetting(results, type, tb);
}

// Brings the lobby up to date after draws that have been granted already. Bought packages come
// through here too, so it must not grant anything itself.
void UI_Lobby::DrawsGranted(const std::vector<GachaData>& results) {
    // The dots are only switched on here. Results without a Varur leave them as they are.
    if (std::ranges::any_of(results, &GachaData::IsVarur)) {
        UIObjectOnOff("img_menuRedDot1", true);
        UIObjectOnOff("img_VarurTabDot", true);
    }
    ResetVarur();
    // The opening may have used up keys, so a box that showed its price in keys may now have to
    // show gold or rubies.
    GachaDataSetting();
    TopInfoSetting();
}

void UI_Lobby::GachaDataSetting() {
    for (const auto& [label, text] : kFixedTexts) SetLabelTxt(label, LocalText(text));
    for (const BoxKind& box : kBoxKinds) {
        SetLabelTxt(fmt::format("txt_{}Button", box.name), fmt::format("{}{}", box.Draws(), LocalText(kOpeningsText)));
        // A box without a row keeps its old icon and cost.
        if (const ShopTable* tb = box.Row()) {
            GachaCostSetting(*tb, *GetSpriteImg(fmt::format("img_{}ButtonIcon", box.name)),
                             *GetLabelTxt(fmt::format("txt_{}Cost", box.name)));
        }
    }
}

// Shows keys if the player has enough of them, else the price from PriceOf, which is also what
// PayFor charges, so label and charge follow one rule.
void UI_Lobby::GachaCostSetting(const ShopTable& tb, Sprite& icon, Label& cost) {
    const UserInfo& user = *CommonData::Instance().gameUserInfo;
    // A row that does not name gold keys is taken to want platinum keys.
    const bool takesGoldKeys = tb.m_nPriceWealthIdx == ToInt(WealthType::KEY_GOLD);
    // With a price of 10 keys, a player who holds 12 sees "x10(12)", while one who holds 9 sees
    // the price in goods.
    if (const int have = takesGoldKeys ? user.KEY_GOLD : user.KEY_PLATINUM; have >= tb.m_nPriceWealthValue) {
        icon.SetSpriteName(takesGoldKeys ? "Goldkey_Icon" : "Platinumkey_Icon");
        cost.SetText(fmt::format("x{}({})", tb.m_nPriceWealthValue, have));
        return;
    }
    const Price price = PriceOf(tb);
    icon.SetSpriteName(price.goods == WealthType::GOLD ? "Coin_Icon" : "Ruby_Icon");
    cost.SetText(fmt::format("x{}", price.amount));
}

void UI_Lobby::FreeGachaTimeInit() {
    auto& profile = CommonData::Instance();
    for (const FreeBox& box : kFreeBoxes) {
        m_shop.*box.freeFrom = profile.LoadFreeGachaTime(box.type);
        // Reaching the stored moment exactly counts as free, in line with FreeGachaProcess, which
        // goes on counting only while more than zero seconds are left.
        profile.*box.isFree = Now() >= m_shop.*box.freeFrom;
    }
    if (m_shop.GoldGachaTime == 0) SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_AD_INIT);
    // Set after the times are loaded. Until then FreeGachaProcess does nothing, as it would count
    // down to times that have not been read.
    m_shop.FreeGachaDataInit = true;
    FreeGachaUISetting();
}

// Has to be called again and again: each call redraws the running countdowns and frees a box whose
// time has come.
void UI_Lobby::FreeGachaProcess() {
    if (!m_shop.FreeGachaDataInit) return;
    for (const FreeBox& box : kFreeBoxes) {
        // A reference into the profile, so that the assignment below changes the stored flag and
        // not a copy.
        bool& isFree = CommonData::Instance().*box.isFree;
        // A free box has no countdown. It stays free until OpenFreeBox clears the flag.
        if (isFree) continue;
        if (const double left = m_shop.*box.freeFrom - Now(); left > 0) {
            GachaViewSetting(box.type, left);
            continue;
        }
        if (box.type == GACHA_BOX::GOLD_BOX) SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_AD_INIT);
        // From the next call on the box is skipped above, so the switch to free happens once in
        // each period.
        isFree = true;
        FreeGachaUISetting();
    }
}

void UI_Lobby::FreeGachaUISetting() {
    for (const FreeBox& box : kFreeBoxes) {
        // KindOf is used without a check, so each type in kFreeBoxes needs its entry in kBoxKinds
        // as well.
        const std::string_view name = KindOf(box.type)->name;
        // The free label and icon, and the price with the countdown, exclude each other. They
        // follow the flag alone, so it must be set before this is called.
        const bool isFree = CommonData::Instance().*box.isFree;
        UIObjectOnOff(fmt::format("txt_{}Free", name), isFree);
        UIObjectOnOff(fmt::format("img_{}FreeIcon", name), isFree);
        UIObjectOnOff(fmt::format("txt_{}Cost", name), !isFree);
        UIObjectOnOff(fmt::format("img_{}ButtonIcon", name), !isFree);
        UIObjectOnOff(box.countdown, !isFree);
    }
}

void UI_Lobby::GachaViewSetting(GACHA_BOX type, double sec) {
    // Drops the fraction: 259199.6 seconds become 259199 and show as 71:59:59. Hours are not
    // folded into days, so they can go past 24.
    const auto left = static_cast<std::int64_t>(sec);
    const FreeBox& box = type == GACHA_BOX::GOLD_BOX ? kFreeBoxes[0] : kFreeBoxes[1];
    SetLabelTxt(box.countdown, fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute));
}

// The type must have a row in kFreeBoxes, as the result of FreeBoxOf is used without a check. The
// draw comes first, so that one that finds nothing leaves the free opening unused.
void UI_Lobby::OpenFreeBox(GACHA_BOX type) {
    const BoxKind& kind = *KindOf(type);
    const std::vector<GachaData> results = DrawFrom(kind);
    if (results.empty()) return;

    auto& profile = CommonData::Instance();
    const FreeBox& box = *FreeBoxOf(type);
    RedDotOff({REDDOT_MAIN_TYPE::SHOP, box.dot});
    profile.*box.isFree = false;
    // The new period starts now and not at the old free time: a gold box opened five hours late is
    // free again 24 hours after that opening.
    m_shop.*box.freeFrom = Now() + box.period;
    profile.SaveFreeGachaTime(type, m_shop.*box.freeFrom);
    // Needs the cleared flag from above to bring back the price and the countdown.
    FreeGachaUISetting();
    GachaResult(results, type, kind.Row());
}

}  // namespace VOzizevode
