#pragma once

#include "Script/UI/UIPopupBase.h"
#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

/// The choice among the sixteen languages.
class UIPopup_Language final : public UIPopupBase {
public:
    UIPopup_Language() : UIPopupBase(7) {}

    bool OnEnter() override;
    void OnBackKey() override { ClosePopup(); }

    /// Closes every popup. Another language also leads back to the title, so that all screens are built anew in it.
    static void ChangeLanguage(LANGUAGE language);

private:
    bool RegisterControls() override;
};

}  // namespace VOzizevode
