#pragma once

#include <cmath>

#include "Engine/core/Time.h"

/// Exponential easing that gives the same motion at every frame rate. `strength` is the rate per second.
namespace Engine::Spring {

/// The share of the remaining way that is covered in `seconds`.
inline float Share(float strength, float seconds) {
    return 1 - std::exp(-strength * seconds);
}

/// Moves a number or a vector towards its target.
template <class T>
T Lerp(T from, T to, float strength, float seconds) {
    return from + (to - from) * Share(strength, seconds);
}

/// Lets a momentum, in units for each 60th of a second, die away; returns the way covered meanwhile.
template <class T>
T Dampen(T& momentum, float strength, float seconds) {
    const T lost = momentum * Share(strength, seconds);
    momentum -= lost;
    return lost * (static_cast<float>(Time::kStepsPerSecond) / strength);
}

}  // namespace Engine::Spring
