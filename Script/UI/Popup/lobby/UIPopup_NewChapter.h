#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// Announces the chapter that the last run opened.
class UIPopup_NewChapter final : public UIPopupBase {
public:
    UIPopup_NewChapter() : UIPopupBase(8) {}

    bool OnEnter() override;
    void OnBackKey() override;
    void DataSetting(int nIndex);

private:
    bool RegisterControls() override;
    /// Unlike the back key, it goes on to ask for a rating.
    void btn_Back_onClick();
};

}  // namespace VOzizevode
