#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// Offers a full bar of stamina for rubies, or a part of one for a video. After a refill it closes by itself.
class UIPopup_StaminaBuy final : public UIPopupBase {
public:
    UIPopup_StaminaBuy() : UIPopupBase(6) {}

    /// What a video gives.
    static int AdStamina();

    bool OnEnter() override;
    void OnBackKey() override { Close(); }
    void Close();
    /// Shows the video's reward, which the scene grants.
    void ShowAdReward() { ShowRefill("img_AdStaminaIcon"); }

private:
    bool RegisterControls() override;
    /// Binds a button that is silent while a refill is under way.
    void OnIdleTap(std::string_view button, void (UIPopup_StaminaBuy::*handler)());
    void btn_StaminaBuy0_onClick();
    void btn_StaminaBuy1_onClick();
    bool IsPending() const;
    void ShowRefill(std::string_view icon);
    Routine delayClosePopup();

    /// A refill has been granted.
    bool isClose = false;
};

}  // namespace VOzizevode
