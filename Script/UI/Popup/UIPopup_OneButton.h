#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// A notice whose one button closes it, or quits the application.
class UIPopup_OneButton final : public UIPopupBase {
public:
    UIPopup_OneButton() : UIPopupBase(6) {}

    /// With `value` the button only closes the notice.
    void DataSetting(bool value, std::string_view title, std::string_view info, std::string_view btnLabel);
    /// The notice that the game is not open. Its button quits.
    void Sorry();

    void OnBackKey() override { ClosePopup(); }

private:
    bool RegisterControls() override;
    void btn_One_onClick();

    bool IsCustom = false;
};

}  // namespace VOzizevode
