#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// Holds all input but the deck's cards while the player chooses which of them to replace. Its opener closes it.
class UIPopup_VarurChangeUtil final : public UIPopupBase {
public:
    UIPopup_VarurChangeUtil() : UIPopupBase(6) {}
};

}  // namespace VOzizevode
