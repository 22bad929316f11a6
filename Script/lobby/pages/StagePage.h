#pragma once

#include "Script/framework/Prelude.h"

namespace VOzizevode {

class UIPopupBase;

/// What the lobby's stage page keeps during a visit. Its operations are `UI_Lobby`'s.
struct StagePage {
    /// Holds the input from the press of Start until the chapter is entered.
    Ref<UIPopupBase> inputHold;
    /// What that press cost.
    int staminaPaid = 0;
};

}  // namespace VOzizevode
