/*
 * Shakes a node by giving it one random offset after another and then puts it back. Both public
 * calls start the same routine and differ just in what is counted against the limit, seconds or
 * steps. Each offset is taken from the position the node had when the routine began, so the
 * offsets do not add up.
 */
#include "Script/UI/UI_Shake.h"

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"

namespace VOzizevode {

void UI_Shake::ShakeRandom_Time(float _time, float power, float _random_shake_delayTime, UIShakeDir _dirType) {
    StartRoutine(CoShake(Bound::Seconds, _time, power, _random_shake_delayTime, _dirType));
}

void UI_Shake::ShakeRandom_Count(int _frame, float _power, float _random_shake_delayTime, UIShakeDir _dirType) {
    StartRoutine(CoShake(Bound::Steps, static_cast<float>(_frame), _power, _random_shake_delayTime, _dirType));
}

Routine UI_Shake::CoShake(Bound bound, float limit, float power, float pause, UIShakeDir direction) {
    constexpr float kSpread = 0.5F;
    const Vec3 start = GetNode().LocalPosition();
    // The comparisons turn into 1 or 0, so VERTICAL gives (0, 1, 0), HORIZON (1, 0, 0) and All (1,
    // 1, 0). Depth stays still in each case.
    const Vec3 axes{direction != UIShakeDir::VERTICAL, direction != UIShakeDir::HORIZON, 0};
    for (float spent = 0; spent <= limit;) {
        const Vec3 way = CosmeticRandom().InsideUnitSphere() * axes;
        GetNode().SetLocalPosition(start + way * power * CosmeticRandom().Range(1 - kSpread, 1 + kSpread));
        // Without a pause the frame's own length is charged, or the time spent would stay at 0 and
        // the loop would not end.
        spent += bound == Bound::Steps ? 1 : std::max(pause, Time::Delta());
        co_await Seconds(std::max(pause, 0.0F));
    }
    GetNode().SetLocalPosition(start);
}

}  // namespace VOzizevode
