/*
 * Fills in a notice and remembers in IsCustom what its button will do: close the notice when true,
 * quit when false.
 */
#include "Script/UI/Popup/UIPopup_OneButton.h"

#include "Engine/scene/Runtime.h"
#include "Script/framework/scenes/StartupText.h"
#include "Script/player/LocalText.h"

namespace VOzizevode {

void UIPopup_OneButton::DataSetting(bool value, std::string_view title, std::string_view info,
                                    std::string_view btnLabel) {
    IsCustom = value;
    SetLabelTxt("txt_Title", title);
    SetLabelTxt("txt_info", info);
    SetLabelTxt("txt_One", btnLabel);
    // A notice without a title has no ribbon either.
    NodeAt("Center/Ribbon").SetActive(!title.empty());
}

void UIPopup_OneButton::Sorry() {
    // False, so a press of the button quits.
    DataSetting(false, "Sorry", "Preparing to open.\nPlease wait.", LocalText(Text::Update));
}

bool UIPopup_OneButton::RegisterControls() {
    OnClick("btn_One", &UIPopup_OneButton::btn_One_onClick);
    return true;
}

void UIPopup_OneButton::btn_One_onClick() {
    if (IsCustom) {
        ClosePopup();
    } else {
        Quit();
    }
}

}  // namespace VOzizevode
