#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// Shows nothing and holds all input, for as long as an animation must not be interrupted. Its opener closes it.
class UIPopup_Empty final : public UIPopupBase {
public:
    UIPopup_Empty() : UIPopupBase(6) {}
};

}  // namespace VOzizevode
