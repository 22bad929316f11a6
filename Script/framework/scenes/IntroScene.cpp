/*
 * Drives the title by scene messages. Entering starts the music and sends the login message, whose
 * handler prepares the screen and begins the sign-in. Later messages bring up the start button,
 * report a failed login or, on a touch, set up the login data and queue the lobby.
 */
#include "Script/framework/scenes/IntroScene.h"

#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Intro.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"

namespace VOzizevode {
namespace {

constexpr float kTitleMusicVolume = 0.5F;

}  // namespace

bool IntroScene::OnEnter() {
    if (!Scene::OnEnter()) return false;
    SoundMgr::Instance().PlayBgm(Bgm::Title, kTitleMusicVolume);
    // Handled inside this call by `OnEvent` below, which works because `SceneMgr` makes a scene
    // current before it calls `OnEnter`.
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INTRO_GPGS_LOGIN);
    return true;
}

bool IntroScene::OnEvent(SceneMsgID uID, const std::any& /*param1*/, const std::any& /*param2*/) {
    UI_Intro* ui = UIMgr::Instance().CurrentUI<UI_Intro>();
    // Without the intro screen a message is dropped whole, so a touch then changes no scene
    // either.
    if (!ui) return false;
    switch (uID) {
        case SceneMsgID::INTRO_GPGS_LOGIN:
            GPGSMgr::Instance().SetLoginType(LOGIN_TYPE::LOGIN);
            // The screen is set before `SignIn`, so that an answer arriving at once would not be
            // overwritten by the starting state.
            ui->LoginStateStart();
            ui->iOSButtonActive(false);
            GPGSMgr::Instance().SignIn();
            break;
        case SceneMsgID::INTRO_START_BUTTON_ON:
            CommonData::Instance().SaveSynchronise();
            ui->ButtonOn();
            break;
        case SceneMsgID::INTRO_START_BUTTON_CHECK_ON: ui->ButtonChOn(); break;
        case SceneMsgID::INTRO_TOUCH:
            // Comes before the switch, so that the lobby finds the data in place when it is
            // entered.
            CommonData::Instance().LoginDataSetting();
            SceneMgr::Instance().SetScene(SceneID::LOBBY);
            break;
        case SceneMsgID::INTRO_LOGIN_FAIL: ui->LoginFail(); break;
        default: break;
    }
    return false;
}

}  // namespace VOzizevode
