#include "Engine/ui/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;  // a tenth past the end
constexpr float kBounces = 2.5F;
constexpr float kSwings = 4.5F;

}  // namespace

float Evaluate(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Bounce: return 1 - left * std::sqrt(left) * std::abs(std::cos(kHalfTurn * kBounces * t * t));
        case Ease::Elastic: return 1 - left * left * left * std::cos(kHalfTurn * kSwings * t);
        case Ease::Pulse: return 4 * t * left;
    }
    return t;
}

}  // namespace Engine
