/*
 * Receives the lobby's messages and turns them into calls on the current UI_Lobby, the popups, the
 * profile and the platform. OnEvent offers a message to six handlers in turn, and each handler
 * picks out the ids of its own group. Popups that cover the lobby go through OpenOver and
 * CloseOver, which must be given the same parts so that what one hides the other shows again. A
 * rewarded video takes two messages: one asks for it, and a later one reports its success and
 * leads to the reward.
 */
#include "Script/lobby/LobbyScene.h"

#include "Script/UI/Popup/collection/UIPopup_AbilityResult.h"
#include "Script/UI/Popup/collection/UIPopup_VarurResult.h"
#include "Script/UI/Popup/lobby/UIPopup_Chapter.h"
#include "Script/UI/Popup/lobby/UIPopup_DirectionGift.h"
#include "Script/UI/Popup/lobby/UIPopup_LevelGift.h"
#include "Script/UI/Popup/lobby/UIPopup_NewChapter.h"
#include "Script/UI/Popup/lobby/UIPopup_StaminaBuy.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/ChapterEntry.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

using enum SceneMsgID;

constexpr double kAchieved = 100;

/// Opens a popup that hides parts of the lobby. Null, with nothing hidden, when it cannot be opened.
template <class Popup>
Ref<Popup> OpenOver(UI_Lobby& lobby, POPUP_TYPE parts) {
    const auto popup = UIMgr::Instance().AddUIPopup<Popup>();
    if (popup) lobby.UIPartActive(parts, false);
    return popup;
}

/// Closes that popup, whatever lies on top of it, and shows what it hid.
template <class Popup>
void CloseOver(UI_Lobby& lobby, POPUP_TYPE parts) {
    // The parts are shown even when no such popup is found, so a late or repeated close message
    // still brings the lobby back.
    if (auto* popup = UIMgr::Instance().PeekExistPopup<Popup>()) popup->ClosePopup();
    lobby.UIPartActive(parts, true);
}

void OnFrameEvent(UI_Lobby& lobby, SceneMsgID id, const std::any& param) {
    auto& platform = GPGSMgr::Instance();
    switch (id) {
        case TIMER_DATA_RESET:
            // StaminaInit runs first, so that the top bar is filled from the state it leaves.
            CommonData::Instance().StaminaInit();
            lobby.TopInfoSetting();
            break;
        case LOBBY_GOODS_INFO_RESET: lobby.TopInfoSetting(); break;
        case LOBBY_AD_INIT: platform.LoadAd(); break;
        case REPORT_ACHIEVEMENT:
            if (param.has_value()) platform.ReportAchievement(Param<std::string>(param), kAchieved);
            break;
        case UI_LOADING_POPUP_ON: UIMgr::Instance().LoadingPopupOpen(); break;
        case UI_LOADING_POPUP_CLOSE: UIMgr::Instance().LoadingPopupClose(); break;
        case UI_LOBBY_LOGIN: lobby.GameCenterLogin(); break;
        // Ids of the other groups end up here as a matter of course, because OnEvent does not sort
        // messages beforehand.
        default: break;
    }
}

void SelectChapter(UI_Lobby& lobby, int chapterId, int slot) {
    auto& profile = CommonData::Instance();
    // The two numbers go different ways: the lobby is given the chapter's id, while the profile is
    // given the slot.
    lobby.ChapterChange(chapterId);
    profile.SET_ALL_CHAPTER_ID(slot);
    lobby.DropSetting();
    lobby.ClearMarkSetting();
    CloseOver<UIPopup_Chapter>(lobby, POPUP_TYPE::STAGE);
    // Saving comes last, so that what is stored already includes the newly chosen slot.
    profile.SaveChapter();
    profile.SaveSynchronise();
}

void OnChapterEvent(UI_Lobby& lobby, SceneMsgID id, const std::any& param1, const std::any& param2) {
    switch (id) {
        case LOBBY_CHAPTER_POPUP_OPEN: OpenOver<UIPopup_Chapter>(lobby, POPUP_TYPE::STAGE); break;
        case LOBBY_CHAPTER_POPUP_CLOSE: CloseOver<UIPopup_Chapter>(lobby, POPUP_TYPE::STAGE); break;
        case LOBBY_CHAPTER_SELECT:
            if (param1.has_value() && param2.has_value()) SelectChapter(lobby, Param<int>(param1), Param<int>(param2));
            break;
        case LOBBY_CHAPTER_OPEN_POPUP_OPEN:
            if (!param1.has_value()) break;
            // The popup is filled only if it opened. Otherwise OpenOver has hidden nothing and
            // there is nothing to undo.
            if (const auto popup = OpenOver<UIPopup_NewChapter>(lobby, POPUP_TYPE::STAGE)) {
                popup->DataSetting(Param<int>(param1));
            }
            break;
        case LOBBY_CHAPTER_OPEN_POPUP_CLOSE: CloseOver<UIPopup_NewChapter>(lobby, POPUP_TYPE::STAGE); break;
        case INGAME_ENTER:
            // EnterChapter returns false when the chapter cannot be prepared, and the screen must
            // then be told that the start came to nothing.
            if (!EnterChapter(Param<int>(param1))) lobby.CancelStart();
            break;
        default: break;
    }
}

void OnGiftEvent(UI_Lobby& lobby, SceneMsgID id, const std::any& param) {
    const auto& ui = UIMgr::Instance();
    switch (id) {
        case LOBBY_LEVEL_GIFT_POPUP_OPEN: OpenOver<UIPopup_LevelGift>(lobby, POPUP_TYPE::LEVEL_GIFT); break;
        case LOBBY_LEVEL_GIFT_POPUP_CLOSE: CloseOver<UIPopup_LevelGift>(lobby, POPUP_TYPE::LEVEL_GIFT); break;
        case LOBBY_LEVEL_GIFT_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::LEVEL_GIFT); break;
        case LOBBY_LEVEL_GIFT_AD_VIEW_SUCCESS:
            // The popup may have been closed by the time the video's success arrives, and then
            // this message does nothing.
            if (auto* popup = ui.PeekExistPopup<UIPopup_LevelGift>()) popup->AdSuccess();
            break;
        case LOBBY_DIRECTION_GIFT_POPUP_OPEN:
            if (!param.has_value()) break;
            // This shares its parts value with the level gift, so the top bar stays in view for
            // both gift popups.
            if (const auto popup = OpenOver<UIPopup_DirectionGift>(lobby, POPUP_TYPE::LEVEL_GIFT)) {
                popup->DataSetting(Param<eSelectDirType>(param));
            }
            break;
        case LOBBY_DIRECTION_GIFT_POPUP_CLOSE: CloseOver<UIPopup_DirectionGift>(lobby, POPUP_TYPE::LEVEL_GIFT); break;
        case LOBBY_DIRECTION_GIFT_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::DIRECTION_GIFT); break;
        case LOBBY_DIRECTION_GIFT_AD_VIEW_SUCCESS:
            if (auto* popup = ui.PeekExistPopup<UIPopup_DirectionGift>()) popup->AdSuccess();
            break;
        default: break;
    }
}

/// Raises a Varur whose upgrade has been paid for in gold, and takes the cards.
void UpgradeVarur(UI_Lobby& lobby, UI_VarurListInfo data) {
    auto& profile = CommonData::Instance();
    // The message carries its own copy of the entry. The unit is looked up again in the profile,
    // and the new level and card count are written through that result. A Varur that the profile
    // does not hold ends the upgrade here.
    data.udata = profile.gameUserInfo->FindVarur(data.tbdata->m_nindex);
    if (!data.udata) return;
    UnitData& varur = *data.udata;
    const UnitLevelUpTable* current = JTableHelper::GetUnitLevel(varur.unitId, varur.level);
    const UnitLevelUpTable* next = JTableHelper::GetUnitLevel(varur.unitId, varur.level + 1);
    // Both rows are needed before anything changes: the current one holds the price in cards, and
    // a missing next one means that there is no higher level. In either case no cards are taken.
    if (!current || !next) return;

    // The price stands in the row of the level being left. A Varur at level 3 with 12 cards, whose
    // row asks for 10, becomes level 4 with 2 cards.
    varur.SetData(varur.unitId, varur.level + 1, varur.cardCount - current->m_nNeedCardValue);
    // The result is saved before the screen is touched, so the upgrade holds even if the result
    // popup cannot be opened.
    profile.SaveInven();
    profile.SaveSynchronise();
    lobby.InvenDataReset(data);
    if (const auto popup = OpenOver<UIPopup_VarurResult>(lobby, POPUP_TYPE::ABILITY_RESULT)) {
        // The popup is given the rows from before and after the step, since the unit itself
        // already has the new level.
        popup->DataSetting(data, *current, *next);
    }
}

void OnCollectionEvent(UI_Lobby& lobby, SceneMsgID id, const std::any& param1, const std::any& param2) {
    // Shared by the opening and closing cases below, which keeps the hidden and the restored parts
    // the same.
    constexpr POPUP_TYPE kParts = POPUP_TYPE::ABILITY_RESULT;
    switch (id) {
        case ABILITY_UPGRADE:
            if (!param1.has_value() || !param2.has_value()) break;
            if (const auto popup = OpenOver<UIPopup_AbilityResult>(lobby, kParts)) {
                popup->DataSetting(Param<int>(param1), Param<int>(param2));
            }
            break;
        case ABILITY_UPGRADE_RESULT_POPUP_CLOSE: CloseOver<UIPopup_AbilityResult>(lobby, kParts); break;
        case VARUR_UPGRADE:
            if (param1.has_value()) UpgradeVarur(lobby, Param<UI_VarurListInfo>(param1));
            break;
        case VARUR_UPGRADE_CLOSE: CloseOver<UIPopup_VarurResult>(lobby, kParts); break;
        // The gifts that bring keys may bring pieces too.
        case LOBBY_KEY_INFO_RESET: lobby.ExchangeSetting(false); break;
        default: break;
    }
}

// This popup goes straight through UIMgr and hides no lobby parts here, so the handler needs no
// lobby.
void OnStaminaEvent(SceneMsgID id) {
    auto& ui = UIMgr::Instance();
    switch (id) {
        case LOBBY_STAMINA_BUY_POPUP_OPEN: ui.AddUIPopup<UIPopup_StaminaBuy>(); break;
        case LOBBY_STAMINA_BUY_POPUP_CLOSE: ui.RemovePopup(ui.PeekExistPopup<UIPopup_StaminaBuy>()); break;
        case LOBBY_STAMINA_BUY_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::STAMINA); break;
        case LOBBY_STAMINA_BUY_AD_VIEW_SUCCESS:
            // Only the display of the reward depends on the popup. The stamina is added even if
            // the popup has been closed in the meantime.
            if (auto* popup = ui.PeekExistPopup<UIPopup_StaminaBuy>()) popup->ShowAdReward();
            CommonData::Instance().StaminaAdd(UIPopup_StaminaBuy::AdStamina());
            GPGSMgr::Instance().SetAD_TYPE(AD_VIEW_TYPE::NONE);
            Log::Info("5");
            break;
        default: break;
    }
}

void OnShopEvent(UI_Lobby& lobby, SceneMsgID id, const std::any& param) {
    switch (id) {
        // OnFrameEvent handles this message too. The shop's handler is called first, so the free
        // gacha timer is set up before the stamina and the top bar.
        case TIMER_DATA_RESET: lobby.FreeGachaTimeInit(); break;
        case LOBBY_FREE_GACHA_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::GACHA); break;
        case LOBBY_FREE_PLATINUM_GACHA_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::PLATINUM_GACHA); break;
        case LOBBY_FREE_GACHA_AD_VIEW_SUCCESS: lobby.AdGachaSuccess(); break;
        case LOBBY_FREE_PLATINUM_GACHA_AD_VIEW_SUCCESS: lobby.AdPlatinumGachaSuccess(); break;
        // OnCollectionEvent answers the same message by refreshing the exchange tab.
        case LOBBY_KEY_INFO_RESET: lobby.GachaDataSetting(); break;
        case LOBBY_GOODS_LACKS:
            if (param.has_value()) lobby.LackPopupOpen(Param<WealthType>(param));
            break;
        case PURCHASE_SUCCESS:
            if (param.has_value()) lobby.PurchaseSuccess(Param<Purchase>(param));
            break;
        default: break;
    }
}

}  // namespace

bool LobbyScene::OnLoad() {
    if (!Scene::OnLoad()) return false;
    CommonData::Instance().StaminaInit();
    return true;
}

bool LobbyScene::OnEnter() {
    // The base class goes first: if it refuses, neither the music nor the event is started.
    if (!Scene::OnEnter()) return false;
    SoundMgr::Instance().PlayBgm(Bgm::Lobby);
    GPGSMgr::Instance().SendFirebaseEvent("Game On Test");
    return true;
}

bool LobbyScene::OnEvent(SceneMsgID uID, const std::any& param1, const std::any& param2) {
    UI_Lobby* lobby = UI_Lobby::Current();
    // The handlers take the screen by reference, so a message that arrives while there is no lobby
    // screen is dropped here.
    if (!lobby) return false;
    // No handler ends the chain, because a message can concern two of them: LOBBY_KEY_INFO_RESET
    // reaches both the shop and the collection.
    OnShopEvent(*lobby, uID, param1);
    OnFrameEvent(*lobby, uID, param1);
    OnChapterEvent(*lobby, uID, param1, param2);
    OnGiftEvent(*lobby, uID, param1);
    OnCollectionEvent(*lobby, uID, param1, param2);
    OnStaminaEvent(uID);
    return false;
}

}  // namespace VOzizevode
