/*
 * Runs the title screen from sign-in to the touch that starts the game. The player's choice leads
 * either to a sign-in, during which OnUpdate ticks the label, or straight to guest play. ButtonOn
 * stops the label and starts the fade, and ButtonChOn shows the touch button. The waits are
 * delayed messages to the scene, not timers here. OnEnter resets both flags because UIMgr keeps
 * the same object between visits.
 */
#include "Script/UI/UI_Intro.h"

#include "Engine/core/Time.h"
#include "Engine/scene/Runtime.h"
#include "Engine/ui/tween/Tweens.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/scenes/StartupText.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Services/Version.h"

namespace VOzizevode {
namespace {

constexpr float kTouchableAfter = 2;
constexpr float kLobbyAfter = 0.5F;
constexpr float kFlashDuration = 0.1F;
constexpr float kLabelTick = 1;
constexpr float kTouchVolume = 0.5F;
constexpr std::array kDots{".", "..", "...", ""};
constexpr const char* kLeftToRightMark = "\u200E";

}  // namespace

bool UI_Intro::OnEnter() {
    UIBase::OnEnter();
    GameStart = false;
    SetLabelTxt("txt_Title", LocalText(Text::TouchToStart));
    SetLabelTxt("txt_Waring", LocalText(Text::TitleWarning));
    UIObjectOnOff("btn_Touch", false);
    SetLabelTxt("txt_Version", fmt::format("v{}", Services::ApplicationVersion()));
    twcom = &ComponentAt<AlphaTween>("Camera/BG/Container");
    twcom->SetEnabled(false);
    LoginState = true;
    // The mark is invisible and has left-to-right direction, which holds the space between the
    // name and "Login" to that direction.
    platformName = GPGSMgr::Instance().GameServiceName() + kLeftToRightMark;
    return true;
}

bool UI_Intro::RegisterControls() {
    OnClick("btn_Touch", &UI_Intro::btn_Touch_onClick);
    OnClick("btn_GameCenter", &UI_Intro::btn_GameCenter_OnClick);
    OnClick("btn_Guest", &UI_Intro::btn_Guest_OnClick);
    return true;
}

void UI_Intro::LoginLabelProcess() {
    if (LoginState) return;
    LabelTime += Time::Delta();
    if (LabelTime < kLabelTick) return;
    // Once a second: one, two, three dots, none, and round again, as the index runs 0, 1, 2, 3, 0.
    SetLabelTxt("txt_Login", fmt::format("{} Login{}", platformName, kDots[CheckCount]));
    LabelTime = 0;
    CheckCount = (CheckCount + 1) % static_cast<int>(kDots.size());
}

void UI_Intro::iOSButtonActive(bool value) {
    UIObjectOnOff("btn_GameCenter", value);
    UIObjectOnOff("btn_Guest", value);
}

void UI_Intro::ButtonOn() {
    LoginStateClear();
    twcom->Restart();
    SceneMgr::Instance().SendDelaySceneEvent(kTouchableAfter, SceneMsgID::INTRO_START_BUTTON_CHECK_ON);
}

void UI_Intro::LoginStateClear() {
    LoginState = true;
    UIObjectOnOff("txt_Login", false);
}

void UI_Intro::ButtonChOn() {
    UIObjectOnOff("btn_Touch", true);
}

void UI_Intro::btn_Touch_onClick() {
    Log::Info("GameStart : {}", GameStart ? "True" : "False");
    // The exchange hands back the old value: false at the first press, true at the next, so
    // INTRO_TOUCH is sent once per visit.
    if (std::exchange(GameStart, true)) return;
    twcom->duration = kFlashDuration;
    SceneMgr::Instance().SendDelaySceneEvent(kLobbyAfter, SceneMsgID::INTRO_TOUCH);
    SoundMgr::Instance().PlaySFXUI(Sfx::Click, kTouchVolume);
}

void UI_Intro::btn_GameCenter_OnClick() {
    iOSButtonActive(false);
    // Set before SignIn, so that a result arriving within that call is not overwritten.
    LoginStateStart();
    GPGSMgr::Instance().SignIn();
}

void UI_Intro::btn_Guest_OnClick() {
    GPGSMgr::Instance().SetLoginType(LOGIN_TYPE::GUEST);
    iOSButtonActive(false);
    ButtonOn();
}

void UI_Intro::LoginFail() {
    if (const auto dialog = UIMgr::Instance().AddUIPopup<UIPopup_TwoButton>()) {
        // Both callbacks are static and so stay valid if this screen goes before the dialog.
        dialog->Setting("", "LoginFail", "Retry", "Exit", Retry, Exit);
    }
}

void UI_Intro::Retry() {
    // LoginState is left alone, so a label that was ticking goes on.
    GPGSMgr::Instance().SignIn();
}

void UI_Intro::Exit() {
    Quit();
}

}  // namespace VOzizevode
