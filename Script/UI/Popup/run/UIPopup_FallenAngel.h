#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// The fallen angel's bargain: an ability for a share of the avatar's maximum health. When the draw gives no ability
/// there is nothing to pay, and the player can only walk on. It closes itself before it reports the choice.
class UIPopup_FallenAngel final : public UIPopupBase {
public:
    UIPopup_FallenAngel() : UIPopupBase(7) {}

    bool OnEnter() override;
    /// Draws the offer from a FallenAngleTable row.
    void DataSetting(int eventId);

private:
    bool RegisterControls() override;
    void btn_Yes_onClick();
    void ShowNoOffer();

    int skill_id = 0;       ///< SkillListTable id.
    int reduce_hp_per = 0;  ///< In parts of 10,000.
};

}  // namespace VOzizevode
