/*
 * Counts the time of a stage down on a bar and in figures. DataSetting comes first: it looks up
 * the widgets, stores the time and starts CoPlay, which updates both once a frame and closes the
 * popup at zero. Activate starts the count again from the stored time, and SetWarning adds a
 * separate blinking routine.
 */
#include "Script/UI/Popup/run/UIPopup_Timer.h"

#include "Engine/core/Time.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Script/UI/SignalColors.h"
#include "Script/UI/UI_Shake.h"
#include "Script/stage/InGameMgr.h"

namespace VOzizevode {
namespace {

constexpr float kShakeSeconds = 10;
constexpr float kShakePower = 2.5F;
constexpr int kBlinkFrames = 6;

// Minutes, seconds and hundredths, each cut down and not rounded: 75.25 seconds give "01:15:25".
std::string ClockText(float left) {
    constexpr int kMinute = 60;
    constexpr float kHundredths = 100;
    const int seconds = static_cast<int>(left);
    const int hundredths = static_cast<int>((left - static_cast<float>(seconds)) * kHundredths);
    return fmt::format("{}:{}:{}", UIPopup_Timer::GetNumberText(seconds / kMinute),
                       UIPopup_Timer::GetNumberText(seconds % kMinute), UIPopup_Timer::GetNumberText(hundredths));
}

}  // namespace

std::string UIPopup_Timer::GetNumberText(int _value) {
    return fmt::format("{:02}", _value);
}

void UIPopup_Timer::DataSetting(float _timeSec) {
    _timerSlider = &ComponentAt<ProgressBar>("Top/Box/Bar");
    _timerIcon = GetSpriteImg("img_TimerIcon");
    if (_timerIcon) _timerIconShake = _timerIcon->GetNode().AddComponent<UI_Shake>();
    timeSec = _timeSec;
    LowerOnTallScreen("Top");
    Activate();
}

void UIPopup_Timer::Activate() {
    // The old countdown is stopped first, so a repeated call starts over instead of running two at
    // once.
    _CoPlay.Stop();
    _CoPlay = StartRoutine(CoPlay(timeSec));
}

Routine UIPopup_Timer::CoPlay(float _timeSec) {
    const Ref<Label> figures = GetLabelTxt("txt_TimerValue");
    // A time of zero or less skips the loop and closes at once, which also keeps the division
    // below from meeting a zero.
    for (float left = _timeSec; left > 0;) {
        const InGameMgr& run = InGameMgr::Instance();
        // Stopping at exactly 0 lets the last pass draw an empty bar and "00:00:00" before the
        // popup closes.
        if (run.IsPlay() && !run.IsPause()) left = std::max(left - Time::Delta(), 0.0F);
        _timerSlider->SetValue(left / _timeSec);
        SetLabelTxt(figures, ClockText(left));
        co_await NextFrame();
    }
    Deactiavte();
}

void UIPopup_Timer::SetWarning() {
    if (Label* figures = GetLabelTxt("txt_TimerValue")) figures->color = kSignalRed;
    // While the icon already blinks, a further warning ends here and does not start the shake
    // anew.
    if (!_timerIcon || _CoColor.IsRunning()) return;
    _timerIconShake->ShakeRandom_Time(kShakeSeconds, kShakePower, 0, UIShakeDir::All);
    _CoColor = StartRoutine(CoChangeColor());
}

Routine UIPopup_Timer::CoChangeColor() {
    // One cycle is 12 frames: 0 to 5 are green, 6 to 11 red. The loop has no end of its own.
    for (int frame = 0;; frame = (frame + 1) % (2 * kBlinkFrames)) {
        _timerIcon->color = frame < kBlinkFrames ? kSignalGreen : kSignalRed;
        co_await NextFrame();
    }
}

}  // namespace VOzizevode
