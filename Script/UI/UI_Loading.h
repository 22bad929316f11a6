/*
 * Shows progress as a share of a total, on a bar that OnEnter finds.
 */
#pragma once

#include "Script/UI/UIBase.h"

namespace Engine {
class ProgressBar;
}

namespace VOzizevode {

/// The loading gauge.
class UI_Loading final : public UIBase {
public:
    bool OnEnter() override;
    // Call it after OnEnter, which sets gauge.
    void GaugeSetting(int CurNum, int MaxNum);

private:
    Ref<ProgressBar> gauge;
};

}  // namespace VOzizevode
