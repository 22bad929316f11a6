#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// The camp fire's three choices: rest, repair the nexus, or level a Varur up. It closes itself before it reports one.
class UIPopup_Campfire final : public UIPopupBase {
public:
    UIPopup_Campfire() : UIPopupBase(7) {}

    bool OnEnter() override;
    void DataSetting(int eventId) { EventID = eventId; }

private:
    bool RegisterControls() override;
    void btn_VarurUpgrade_onClick();

    int EventID = 0;  ///< CampFireTable id.
};

}  // namespace VOzizevode
