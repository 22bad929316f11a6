#pragma once

#include "Script/UI/Popup/run/PackOfferPopup.h"

namespace VOzizevode {

/// The avatar has died. For five seconds it offers one way back: an advertisement, a key, or rubies; after that, or
/// when the player gives up, the run ends. The count is held while a pack is offered or the advertisement runs.
class UIPopup_Die final : public PackOfferPopup {
public:
    /// Rubies.
    static constexpr int Cost = 30;

    UIPopup_Die() : PackOfferPopup(6, false) {}

    bool OnEnter() override;
    void OnUpdate() override { Timer(); }
    /// The revival has been earned: closes the popup and reports it.
    void Success();

private:
    static constexpr int kSeconds = 5;

    bool RegisterControls() override;
    void ButtonSetting();
    void Timer();
    void btn_RevivalKey_onClick();
    void btn_RevivalRuby_onClick();
    void btn_Close_onClick();

    float _timer = 0;  ///< Towards the next step.
    int _Count = kSeconds;
};

}  // namespace VOzizevode
