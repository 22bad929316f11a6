/*
 * Sells a refill of stamina for rubies or offers a part of it for a video. Taps go through
 * OnIdleTap, which ignores them while a video is showing or the popup is about to close. A ruby
 * purchase adds the stamina at once and then runs ShowRefill, which locks the popup, starts the
 * flight and closes it after a delay. The video button merely sends an event.
 */
#include "Script/UI/Popup/lobby/UIPopup_StaminaBuy.h"

#include "Script/UI/UI_Lobby.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000054;
constexpr int kFreeText = 900000025;
constexpr float kCloseAfter = 2;

// The row is used unchecked, so the account table must contain it.
const AccountTable& Settings() {
    return *JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
}

int StaminaCap() {
    return CommonData::Instance().gameUserInfo->USER_MAX_STAMINA;
}

}  // namespace

// The share is given in parts of kRateScale: half of that with a cap of 20 gives 10. Multiplying
// first keeps whole-number division from cutting the share to zero.
int UIPopup_StaminaBuy::AdStamina() {
    return StaminaCap() * Settings().m_nADEnergyValue / kRateScale;
}

bool UIPopup_StaminaBuy::OnEnter() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_AD_INIT);
    RegisterControls();
    SetLabelTxt("txt_Title", LocalText(kTitleText));
    SetLabelTxt("txt_StaminaCount0", fmt::format("x{}", StaminaCap()));
    SetLabelTxt("txt_BuyCost0", fmt::format("x{}", Settings().m_nEnergyExpenseRuby));
    SetLabelTxt("txt_StaminaCount1", fmt::format("x{}", AdStamina()));
    SetLabelTxt("txt_BuyCost1", LocalText(kFreeText));
    return true;
}

bool UIPopup_StaminaBuy::RegisterControls() {
    OnIdleTap("btn_StaminaBuy0", &UIPopup_StaminaBuy::btn_StaminaBuy0_onClick);
    OnIdleTap("btn_StaminaBuy1", &UIPopup_StaminaBuy::btn_StaminaBuy1_onClick);
    OnIdleTap("btn_Close", &UIPopup_StaminaBuy::Close);
    return true;
}

// Unlike a plain tap handler, it plays the click after the check, so an ignored tap makes no
// sound.
void UIPopup_StaminaBuy::OnIdleTap(std::string_view button, void (UIPopup_StaminaBuy::*handler)()) {
    OnClick(button, [this, handler] {
        if (IsPending()) return;
        SoundMgr::Instance().PlaySFXUI(Sfx::Click);
        (this->*handler)();
    });
}

// Asking the platform, rather than remembering the request, frees the popup after a video that is missing or skipped.
bool UIPopup_StaminaBuy::IsPending() const {
    return isClose || GPGSMgr::Instance().IsAdShowing();
}

void UIPopup_StaminaBuy::btn_StaminaBuy0_onClick() {
    auto& profile = CommonData::Instance();
    const int price = Settings().m_nEnergyExpenseRuby;
    // The dialog about the shortage takes this popup's place.
    if (profile.gameUserInfo->USER_DIA < price) ClosePopup();
    if (!profile.GoodsConsume(WealthType::RUBY, price)) return;
    // Adds a whole cap, not just what is missing from it.
    profile.StaminaAdd(StaminaCap());
    ShowRefill("img_StaminaIcon");
}

void UIPopup_StaminaBuy::btn_StaminaBuy1_onClick() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_STAMINA_BUY_AD_VIEW);
}

void UIPopup_StaminaBuy::Close() {
    // Checks for itself too, so that a call from elsewhere than the button cannot cut off a video
    // or the delay.
    if (!IsPending()) SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_STAMINA_BUY_POPUP_CLOSE);
}

void UIPopup_StaminaBuy::ShowRefill(std::string_view icon) {
    // Set before the delay begins, so that no second purchase can be made while the popup waits to
    // close.
    isClose = true;
    StartRoutine(delayClosePopup());
    SoundMgr::Instance().PlaySFXUI(Sfx::Purchase);
    // Without that icon the flight is left out, but the popup still closes.
    if (const Node* from = FindControl(icon)) UI_Lobby::Current()->StaminaBuyAni(from->Position());
}

Routine UIPopup_StaminaBuy::delayClosePopup() {
    co_await Seconds(kCloseAfter);
    // Calls ClosePopup directly, because Close would refuse while isClose is set.
    ClosePopup();
}

}  // namespace VOzizevode
