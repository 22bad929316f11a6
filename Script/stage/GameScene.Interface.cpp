/*
 * Shows the messages of a run on the HUD and in popups. OnEvent calls OnHudEvent and then
 * OnPopupEvent before the run itself is changed. The HUD part needs UI_InGame to be the current
 * screen and splits its work between what hangs over units and drops and the fixed panels. The
 * popup part opens, closes or calls popups through small helpers that do nothing when the popup is
 * not there. EVENT_IDX and EVENT_RE_COUNT in CommonData carry an offer across a video, so that it
 * can be opened again.
 */
#include "Script/stage/GameScene.h"
#include "Script/UI/Popup/run/UIPopup_BlackMarket.h"
#include "Script/UI/Popup/run/UIPopup_Campfire.h"
#include "Script/UI/Popup/run/UIPopup_Die.h"
#include "Script/UI/Popup/run/UIPopup_DwarfShop.h"
#include "Script/UI/Popup/run/UIPopup_FallenAngel.h"
#include "Script/UI/Popup/run/UIPopup_GameEnd.h"
#include "Script/UI/Popup/run/UIPopup_LevelUp.h"
#include "Script/UI/Popup/run/UIPopup_StageSelect.h"
#include "Script/UI/Popup/run/UIPopup_Timer.h"
#include "Script/UI/Popup/run/UIPopup_VarurLevelUp.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/hud/UI_InGame.h"
#include "Script/player/CommonData.h"
#include "Script/player/records/DamageInfo.h"
#include "Script/stage/InGameMgr.h"

namespace VOzizevode {

using enum SceneMsgID;

namespace {

/// A flag that a message may leave out.
bool Flag(const std::any& param) {
    // Presence is tested first, so a missing parameter is never read and counts as false.
    return param.has_value() && Param<bool>(param);
}

template <class Popup>
void Open(const auto&... data) {
    // When the popup cannot be added, the data is dropped and nothing is shown.
    if (Popup* popup = UIMgr::Instance().AddUIPopup<Popup>()) popup->DataSetting(data...);
}

/// False when no such popup was open.
template <class Popup>
bool Close() {
    Popup* popup = UIMgr::Instance().PeekExistPopup<Popup>();
    if (popup) popup->ClosePopup();
    // After ClosePopup the pointer is only compared with null, so the popup need not outlive the
    // call.
    return popup != nullptr;
}

/// Calls an operation of that popup, if it is open.
template <class Popup>
void Tell(auto operation) {
    // std::invoke takes a pointer to a member function, so callers can pass one such as
    // &UIPopup_Die::Success. A message that arrives after the popup has closed has no effect.
    if (Popup* popup = UIMgr::Instance().PeekExistPopup<Popup>()) std::invoke(operation, *popup);
}

void OpenDwarfShop(int eventId) {
    UIPopup_DwarfShop* shop = UIMgr::Instance().AddUIPopup<UIPopup_DwarfShop>();
    if (!shop) return;
    // Remembered for the retry, and only once the popup exists. The dwarf shop and the level-up
    // share this one field, so it holds the id of whichever was opened last.
    CommonData::Instance().EVENT_IDX = eventId;
    shop->DataSetting(eventId);
    shop->SlotSetting();
    shop->AniStart();
}

// The arguments describe the offer completely, so the same call serves the first opening, with
// isRetry false, and the one after a video, with isRetry true.
void OpenVarurLevelUp(int levelUpId, int repeatCount, bool isRetry) {
    UIPopup_VarurLevelUp* levelUp = UIMgr::Instance().AddUIPopup<UIPopup_VarurLevelUp>();
    if (!levelUp) return;
    CommonData::Instance().EVENT_IDX = levelUpId;
    levelUp->DataSetting(levelUpId, repeatCount, isRetry);
    // Runs after DataSetting, which hands over the offer, and before the opening animation.
    levelUp->SelectUISetting();
    levelUp->AniStart();
}

// A bar is added with the unit itself, but changed and removed by a number. None of these messages
// is handled in UpdatePanels as well.
void UpdateOverlays(UI_InGame& hud, SceneMsgID msg, const std::any& param1, const std::any& param2) {
    switch (msg) {
        case UI_UNIT_HP_INFO_ADD: return hud.AddHPInfoUI(Param<Ref<Unit>>(param1), Flag(param2));
        case UI_UNIT_HP_INFO_REMOVE: return hud.RemoveHPInfoUI(Param<int>(param1));
        case UI_UNIT_HP_INFO_CLEAR: return hud.ClearHPInfo(Param<bool>(param1));
        case UI_UNIT_HP_INFO_DAMAGE: return hud.ChangeHPInfoUI(Param<int>(param1));
        case UI_UNIT_SHIELD_HP_INFO_ADD: return hud.AddShieldHPInfoUI(Param<Ref<Unit>>(param1), Flag(param2));
        case UI_UNIT_SHIELD_HP_INFO_REMOVE: return hud.RemoveShieldHPInfoUI(Param<int>(param1));
        case UI_UNIT_SHIELD_HP_INFO_DAMAGE: return hud.ChangeShieldHPInfoUI(Param<int>(param1));
        case UI_UNIT_DAMAGE: return hud.AddDamgeUI(Param<Ref<Unit>>(param1), Param<DamageInfo>(param2));
        case UI_UNIT_DAMAGE_EMD: return hud.RemoveDamageUI(Param<int>(param1));
        case UI_INGAME_DROPITEM_INFO: return hud.AddDropInfoUI(Param<DropNameInfo>(param1));
        case UI_INGAME_DROPITEM_REMOVE: return hud.RemoveDropItemInfo(Param<int>(param1));
        case UI_INGAME_DROPITEM_CLEAR: return hud.ClearDropItemInfo();
        // Runs before GameScene::Exit, since CarryOut comes after the HUD in OnEvent.
        case INGAME_EXIT: return hud.ResetUI();
        default: return;
    }
}

void UpdatePanels(UI_InGame& hud, SceneMsgID msg, const std::any& param1, const std::any& param2) {
    switch (msg) {
        case INGAME_NEXT:
            // Clears the bars, cooldowns and drop labels of the stage just left. This happens
            // before NextStage, so whatever that call adds to the HUD is not wiped again.
            hud.ClearHPInfo(true);
            hud.ClearUICooltime();
            hud.ClearDropItemInfo();
            return hud.ChapterRewardUISetting();
        // The difficulty picture is set before the start animation begins.
        case UI_INGAME_BATTLE_START: hud.DifficultyImgSetting(); return hud.OnGameStartAnimation();
        case UI_INGAME_BATTLE_CLEAR: return hud.OnGameClearAnimation();
        case UI_INGAME_DIFFICULTY_SETTING: return hud.DifficultyImgSetting();
        case UI_INGAME_WAVE_COUNT_SETTING: return hud.WaveLabelSetting(Param<bool>(param1));
        case UI_INGAME_SET_WAVE_COUNT: return hud.SetWaveLabel(Param<int>(param1), Param<int>(param2));
        case UI_INGAME_COOLTIME_SETTING: return hud.UI_CooltimeSetting(Param<UI_SummonCoolTimeInfo>(param1));
        case UI_INGAME_EXP_SETTING: return hud.SetExpGauge(Param<int>(param1));
        case UI_INGAME_ANI_EXP_SETTING:
            return hud.ExpGaugeAnimation(Param<int>(param1), Param<InGameMgr::OnExpAni>(param2));
        case UI_INGAME_MANA_SETTING: return hud.SetManaGauge();
        case UI_INGAME_GOLD_SETTING: return hud.UI_GoldSetting(Param<int>(param1));
        default: return;
    }
}

}  // namespace

void GameScene::OnHudEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    UI_InGame* hud = UIMgr::Instance().CurrentUI<UI_InGame>();
    // On another screen the HUD part is skipped, while the popups and the run still get the
    // message.
    if (!hud) return;
    UpdateOverlays(*hud, msg, param1, param2);
    UpdatePanels(*hud, msg, param1, param2);
}

void GameScene::OnPopupEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    switch (msg) {
        // This popup takes no data. CarryOut pauses the run right after it has been added.
        case INGAME_DIE: UIMgr::Instance().AddUIPopup<UIPopup_Die>(); return;
        case INGAME_OPEN_CAMPFIRE: return Open<UIPopup_Campfire>(Param<int>(param1));
        case INGAME_OPEN_FALLENANGEL: return Open<UIPopup_FallenAngel>(Param<int>(param1));
        case INGAME_OPEN_BLACKMARKET: return Open<UIPopup_BlackMarket>(Param<UI_BlackMarketData>(param1));
        case INGAME_OPEN_DWARF_SHOP: return OpenDwarfShop(Param<int>(param1));
        case INGAME_OPEN_VARUR_LEVELUP: return OpenVarurLevelUp(Param<int>(param1), Param<int>(param2), false);
        case INGAME_STAGE_SELECT_POPUP_OPEN:
            // The lock is read from InGameMgr at the moment of opening; the message does not bring
            // it.
            return Open<UIPopup_StageSelect>(InGameMgr::Instance().isSelectStageViewLock);
        case UI_INGAME_ACCOUNT_LEVEL_UP_POPUP_OPEN: return Open<UIPopup_LevelUp>(Param<int>(param1));
        case UI_INGAME_GAME_RESULT: return Open<UIPopup_GameEnd>(Param<UI_GameResultPopupData>(param1));
        case UI_INGAME_TIMER: return Open<UIPopup_Timer>(Param<float>(param1));
        // The timer messages, the revival and the purchase can arrive when their popup is already
        // closed, which Tell allows for.
        case UI_INGAME_TIMER_STOP: return Tell<UIPopup_Timer>(&UIPopup_Timer::Deactiavte);
        case UI_INGAME_TIMER_WARNING: return Tell<UIPopup_Timer>(&UIPopup_Timer::SetWarning);
        case UI_INGAME_REVIVAL_ADMOB_SUCCESS: return Tell<UIPopup_Die>(&UIPopup_Die::Success);
        case PURCHASE_SUCCESS: return Tell<PackOfferPopup>(&PackOfferPopup::RubyBuySuccess);
        // Only closes the popup. The healing and the request for the stage selection follow in
        // OnChoiceEvent, so the campfire is closed before the selection is asked for.
        case INGAME_CAMPFIRE_SLEEP:
        case INGAME_CAMPFIRE_REPAIR_NEXUS: Close<UIPopup_Campfire>(); return;
        // The ability itself is added later, in OnChoiceEvent.
        case INGAME_DWARF_SHOP_SKILL_SELECT: Close<UIPopup_DwarfShop>(); return;

        // A video that ends after the pick was made finds its popup gone, and gives no second pick.
        case INGAME_RETRY_DWARF_SHOP_SUCCESS:
            // The id is the one that OpenDwarfShop stored when it opened the shop being closed
            // here.
            if (Close<UIPopup_DwarfShop>()) OpenDwarfShop(CommonData::Instance().EVENT_IDX);
            return;
        case INGAME_RETRY_VARUR_LEVELUP_SUCCESS:
            if (!Close<UIPopup_VarurLevelUp>()) return;
            // OpenVarurLevelUp left the id, and OnServiceEvent the count when the video was
            // requested. A popup opened with id 7 whose retry was requested with count 2 is thus
            // opened again with 7, 2 and true.
            return OpenVarurLevelUp(CommonData::Instance().EVENT_IDX, CommonData::Instance().EVENT_RE_COUNT, true);
        default: return;
    }
}

}  // namespace VOzizevode
