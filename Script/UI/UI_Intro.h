#pragma once

#include "Script/UI/UIBase.h"

namespace Engine {
class AlphaTween;
}

namespace VOzizevode {

/// The title screen: a label that ticks while the player is signed in, then the invitation to touch.
class UI_Intro final : public UIBase {
public:
    bool OnEnter() override;
    void OnUpdate() override { LoginLabelProcess(); }

    void LoginStateStart() { LoginState = false; }
    /// Shows or hides the choice between signing in and playing as a guest.
    void iOSButtonActive(bool value);
    /// Fades the invitation in; two seconds later it can be touched.
    void ButtonOn();
    void ButtonChOn();
    /// Offers to try again or to leave.
    void LoginFail();

private:
    bool RegisterControls() override;
    void btn_Touch_onClick();
    void btn_GameCenter_OnClick();
    void btn_Guest_OnClick();
    void LoginLabelProcess();
    void LoginStateClear();
    static void Retry();
    static void Exit();

    std::string platformName;
    int CheckCount = 0;
    float LabelTime = 0;
    /// False while signing in.
    bool LoginState = true;
    bool GameStart = false;
    Ref<AlphaTween> twcom;
};

}  // namespace VOzizevode
