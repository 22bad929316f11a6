/*
 * Chooses one way to revive on entry and counts down until the player uses it or time runs out. A
 * key or rubies are deducted here, after which Success closes the popup and reports the revival.
 * The video button only sends a request and leaves the popup open, so Success is public for
 * whoever confirms the reward. Running out of time takes the same path as the close button.
 */
#include "Script/UI/Popup/run/UIPopup_Die.h"

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Sprite.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

constexpr std::pair<const char*, int> kTexts[] = {
    {"txt_Title", 900002040}, {"txt_Question", 900002041}, {"txt_RevivalAd", 900002042}, {"txt_Close", 900002043}};

}  // namespace

bool UIPopup_Die::OnEnter() {
    PackOfferPopup::OnEnter();
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    ButtonSetting();
    SetLabelTxt("txt_Count", std::to_string(_Count));
    return true;
}

bool UIPopup_Die::RegisterControls() {
    OnTap("btn_RevivalAd", [] { SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_REVIVAL_ADMOB); });
    OnTap("btn_RevivalKey", [this] { btn_RevivalKey_onClick(); });
    OnTap("btn_RevivalRuby", [this] { btn_RevivalRuby_onClick(); });
    OnTap("btn_Close", [this] { btn_Close_onClick(); });
    return PackOfferPopup::RegisterControls();
}

void UIPopup_Die::ButtonSetting() {
    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    // A missing settings row gives a rate of 0, which no draw from 0 upwards is below, so the
    // video is not offered. Otherwise a key goes before rubies, and exactly one button is shown.
    const bool byVideo = Random().Range(0, kRateScale) < (settings ? settings->m_nADRate : 0);
    const int keys = CommonData::Instance().gameUserInfo->KEY_RESURRECTION;
    UIObjectOnOff("btn_RevivalAd", byVideo);
    UIObjectOnOff("btn_RevivalKey", !byVideo && keys > 0);
    UIObjectOnOff("btn_RevivalRuby", !byVideo && keys <= 0);
    SetLabelTxt("txt_RevivalKey", fmt::format("x1({})", keys));
    SetLabelTxt("txt_RevivalRuby", fmt::format("x{}", Cost));
}

void UIPopup_Die::Timer() {
    // Returning before the time is added freezes both the count and the dial; they go on from the
    // same point afterwards.
    if (IsOffering() || GPGSMgr::Instance().IsAdShowing()) return;
    _timer += Time::Delta();
    if (_timer >= 1) {
        SoundMgr::Instance().PlaySFXUI(Sfx::Countdown);
        // The excess is dropped, so a frame of 2.4 seconds takes one step off the count, not two.
        _timer = 0;
        SetLabelTxt("txt_Count", std::to_string(--_Count));
    }
    // The dial runs smoothly between the steps: after 1.5 seconds the count is 4 and the timer
    // 0.5, which fills 3.5 / 5 = 0.7.
    if (Sprite* dial = GetSpriteImg("img_Dial")) dial->fillAmount = (static_cast<float>(_Count) - _timer) / kSeconds;
    if (_Count <= 0) btn_Close_onClick();
}

void UIPopup_Die::btn_RevivalKey_onClick() {
    if (CommonData::Instance().KeyConsume(WealthType::KEY_RESURRECTION, 1)) Success();
}

void UIPopup_Die::btn_RevivalRuby_onClick() {
    // The order matters: a shortfall opens the pack panel and ends the expression before anything
    // is consumed. Success follows only a payment that went through.
    if (AffordOrOffer(WealthType::RUBY, Cost) && CommonData::Instance().GoodsConsume(WealthType::RUBY, Cost)) Success();
}

void UIPopup_Die::Success() {
    CloseAndSend(SceneMsgID::INGAME_REVIVAL);
}

void UIPopup_Die::btn_Close_onClick() {
    CloseAndSend(SceneMsgID::INGAME_CHAPTER_RESULT, InGameMgr::Instance().chapterReward, eStageResult::FAIL);
}

}  // namespace VOzizevode
