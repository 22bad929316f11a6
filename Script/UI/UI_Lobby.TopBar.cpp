// The counters of the top bar, the goods that fly to them, and the red dots of the whole screen.

#include "Script/UI/UI_Lobby.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/Wallet.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/lobby/GoodsEff.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"

namespace VOzizevode {
namespace {

// Ties a sprite to its flag and to the types that can switch it off. `RedDotSetting` uses the
// flag, `RedDotOff` the types.
struct Dot {
    std::string_view sprite;
    // A pointer to a member, so that the table can be constant and still be read against the
    // profile's current data.
    bool RedDotData::*flag;
    /// The names by which `RedDotOff` knows it. Without a sub-type any will do.
    std::optional<REDDOT_MAIN_TYPE> mainType{};
    std::optional<REDDOT_SUB_TYPE> subType{};
};

constexpr std::string_view kTopBar = "Camera/Top/Panel";

using Main = REDDOT_MAIN_TYPE;
using Sub = REDDOT_SUB_TYPE;

// "img_menuRedDot1" has no main type, so `RedDotOff` can't match it; `ClearVarurDots` hides it by
// name. Hiding a gacha dot leaves "img_menuRedDot0" lit, because their sub-types differ.
constexpr Dot kDots[] = {
    {"img_LevelGiftDot", &RedDotData::LEVEL_GIFT, Main::LEVEL_GIFT},
    {"img_BoxDot0", &RedDotData::CHAPTER_LEFT_GIFT, Main::CHAPTER, Sub::CHAPTER_LEFT_GIFT},
    {"img_BoxDot1", &RedDotData::CHAPTER_RIGHT_GIFT, Main::CHAPTER, Sub::CHAPTER_RIGHT_GIFT},
    {"img_GoldBoxDot", &RedDotData::GOLD_GACHA, Main::SHOP, Sub::SHOP_GOLD_GACHA},
    {"img_PlatinumBoxDot", &RedDotData::PLATINUM_GACHA, Main::SHOP, Sub::SHOP_PLATINUM_GACHA},
    {"img_menuRedDot0", &RedDotData::SHOP_BASE, Main::SHOP, Sub::SHOP_BASE},
    {"img_menuRedDot1", &RedDotData::VARUR_BASE},
    {"img_menuRedDot3", &RedDotData::ABILITY_BASE, Main::ABILITY},
    {"img_VarurTabDot", &RedDotData::VARUR_DECK, Main::VARUR, Sub::VARUR_ICON},
    {"img_ExchangeTabDot", &RedDotData::VARUR_EXCHANGE, Main::VARUR, Sub::VARUR_PIECE},
};

}  // namespace

void UI_Lobby::RegisterTopBarControls() {
    OnTap("btn_Level", [this] {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_LEVEL_GIFT_POPUP_OPEN);
        RedDotOff({Main::LEVEL_GIFT});
    });
    OnTap("btn_Stamina", [] { SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_STAMINA_BUY_POPUP_OPEN); });
    OnTap("btn_Gold", [this] { GoldFocus(); });
    OnTap("btn_Dia", [this] { DiaFocus(); });
    OnClick("btn_Google", [] { GPGSMgr::Instance().ShowAchievementsUI(); });
}

Node& UI_Lobby::GaugeOf(std::string_view counter) const {
    // For "btn_Gold" this gives "Camera/Top/Panel/btn_Gold/Progress Bar".
    return NodeAt(fmt::format("{}/{}/Progress Bar", kTopBar, counter));
}

void UI_Lobby::TopInfoSetting() {
    ShowWallet(*this, NodeAt(kTopBar), "txt_Level");
}

// Takes `info` by value because the end points are filled in here. The caller sets only the kinds
// of goods and where they start.
void UI_Lobby::PackageBuyAni(GoodsEffectInfo info) {
    if (!info.IsCoin && !info.IsDia && !info.IsStamina) return;
    info.CoinEndPos = GaugeOf("btn_Gold").Position();
    info.DiaEndPos = GaugeOf("btn_Dia").Position();
    info.StaminaEndPos = GaugeOf("btn_Stamina").Position();
    // Outside the trees of the screen and the popups, so that closing one does not end it.
    Node* effect = ResourceMgr::Instance().SpawnGameObject("Prefabs/UI/ETC/UI_GoodsEff", &UIMgr::Instance().GetNode());
    // If the effect cannot be spawned, the flight is skipped. Nothing here changes the amounts the
    // player owns.
    if (effect) effect->GetComponent<GoodsEff>()->Setting(info);
}

void UI_Lobby::StaminaBuyAni(Vec3 from) {
    PackageBuyAni({.IsStamina = true, .StaminaStartPos = from});
}

void UI_Lobby::RedDotSetting() {
    auto& profile = CommonData::Instance();
    // Brings the flags up to date first, since the loop and the two calls below read them.
    profile.RedDotInit();
    for (const Dot& dot : kDots) UIObjectOnOff(dot.sprite, profile.redDotData.*dot.flag);
    // The dots on the Varur cards and in the exchange have no row in `kDots`, so they are set
    // separately.
    VarurPageDot();
    ExchangePageDot();
}

void UI_Lobby::RedDotOff(const RedDotInfo& info) {
    for (const Dot& dot : kDots) {
        // A row without a sub-type matches on the main type alone, as the ability dot does.
        // CHAPTER with CHAPTER_LEFT_GIFT hides "img_BoxDot0" but leaves "img_BoxDot1".
        if (dot.mainType == info._mainType && (!dot.subType || dot.subType == info._subType)) {
            UIObjectOnOff(dot.sprite, false);
        }
    }
}

}  // namespace VOzizevode
