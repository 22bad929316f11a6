#include "Script/lobby/LobbyScene.h"

#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"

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
    if (auto* popup = UIMgr::Instance().PeekExistPopup<Popup>()) popup->ClosePopup();
    lobby.UIPartActive(parts, true);
}

void OnFrameEvent(UI_Lobby& lobby, SceneMsgID id, const std::any& param) {
    auto& platform = GPGSMgr::Instance();
    switch (id) {
        case TIMER_DATA_RESET:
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
        default: break;
    }
}

void OnShopEvent(UI_Lobby& /*lobby*/, SceneMsgID id, const std::any& /*param*/) {
    switch (id) {
        case LOBBY_FREE_GACHA_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::GACHA); break;
        case LOBBY_FREE_PLATINUM_GACHA_AD_VIEW: GPGSMgr::Instance().PlayFullAd(AD_VIEW_TYPE::PLATINUM_GACHA); break;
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
    if (!Scene::OnEnter()) return false;
    SoundMgr::Instance().PlayBgm(Bgm::Lobby);
    GPGSMgr::Instance().SendFirebaseEvent("Game On Test");
    return true;
}

bool LobbyScene::OnEvent(SceneMsgID uID, const std::any& param1, const std::any& /*param2*/) {
    UI_Lobby* lobby = UI_Lobby::Current();
    if (!lobby) return false;
    OnShopEvent(*lobby, uID, param1);
    OnFrameEvent(*lobby, uID, param1);
    return false;
}

}  // namespace VOzizevode
