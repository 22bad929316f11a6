#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// Shows the ability on which the roulette has stopped, at its new level.
class UIPopup_AbilityResult final : public UIPopupBase {
public:
    UIPopup_AbilityResult() : UIPopupBase(8) {}

    void OnBackKey() override;
    /// The ability must be owned.
    void DataSetting(int idx, int SlotNum);

private:
    bool RegisterControls() override;
};

}  // namespace VOzizevode
