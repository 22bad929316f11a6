#pragma once

#include "Script/UI/UIPopupBase.h"

namespace Engine {
class ProgressBar;
}

namespace VOzizevode {

class UI_Shake;

/// The countdown of a timed stage. It catches no touch, stands still while the battle does, and closes itself at zero.
class UIPopup_Timer final : public UIPopupBase {
public:
    void DataSetting(float _timeSec);
    void Activate();
    /// Little time is left: the figures turn red, and the icon shakes and blinks.
    void SetWarning();
    /// Closes this popup alone, whatever lies on top of it.
    void Deactiavte() { ClosePopup(); }
    /// Two digits at least.
    static std::string GetNumberText(int _value);

private:
    Routine CoPlay(float _timeSec);
    Routine CoChangeColor();

    float timeSec = 0;
    Ref<ProgressBar> _timerSlider;
    Ref<Sprite> _timerIcon;
    Ref<UI_Shake> _timerIconShake;
    RoutineHandle _CoPlay;
    RoutineHandle _CoColor;
};

}  // namespace VOzizevode
