#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// Shows the gifts of one account level. It grants nothing.
class UIPopup_LevelUp final : public UIPopupBase {
public:
    UIPopup_LevelUp() : UIPopupBase(6) {}

    void DataSetting(int Level);

private:
    bool RegisterControls() override;
};

}  // namespace VOzizevode
