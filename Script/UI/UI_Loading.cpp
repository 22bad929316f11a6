/*
 * Finds the bar on entry and turns counts into its filled share.
 */
#include "Script/UI/UI_Loading.h"

#include "Engine/ui/controls/ProgressBar.h"
#include "Services/Version.h"

namespace VOzizevode {

bool UI_Loading::OnEnter() {
    UIBase::OnEnter();
    gauge = &ComponentAt<ProgressBar>("Camera/BG/Gauge");
    SetLabelTxt("txt_Version", fmt::format("v{}", Services::ApplicationVersion()));
    return true;
}

void UI_Loading::GaugeSetting(int CurNum, int MaxNum) {
    // Divides as floats: 3 of 4 gives 0.75, where integers would give 0.
    gauge->SetValue(static_cast<float>(CurNum) / static_cast<float>(MaxNum));
}

}  // namespace VOzizevode
