#pragma once

#include "Engine/scene/Behaviour.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

enum class UIShakeDir { All, HORIZON, VERTICAL };

/// Jitters its node about its place for a while, and puts it back. The power is in layout units; the delay is the
/// pause between two steps, and without one there is a step in each frame.
class UI_Shake final : public Behaviour {
public:
    void ShakeRandom_Time(float _time, float power, float _random_shake_delayTime, UIShakeDir _dirType);
    /// Takes `_frame` + 1 steps.
    void ShakeRandom_Count(int _frame, float _power, float _random_shake_delayTime, UIShakeDir _dirType);

private:
    enum class Bound { Seconds, Steps };

    Routine CoShake(Bound bound, float limit, float power, float pause, UIShakeDir direction);
};

}  // namespace VOzizevode
