#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// The list of the current difficulty's chapters, opened at the current one.
class UIPopup_Chapter final : public UIPopupBase {
public:
    UIPopup_Chapter() : UIPopupBase(7) {}

    bool OnEnter() override;
    void OnBackKey() override;

    /// Makes that slot's chapters current in every difficulty, and closes the list.
    static void SlotSelect(int idx, int slotNum);

private:
    bool RegisterControls() override;
};

}  // namespace VOzizevode
