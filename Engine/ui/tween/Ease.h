#pragma once

namespace Engine {

/// The curve of a tween.
enum class Ease {
    Linear,
    In,   ///< Starts slowly.
    Out,  ///< Ends slowly.
    InOut,
    Back,     ///< Overshoots a little and settles.
    Bounce,   ///< Hits the end and rebounds, as if dropped.
    Elastic,  ///< Swings about the end.
    Pulse,    ///< Goes to the end and returns to the start.
};

/// The curve's value for `t` from 0 to 1.
float Evaluate(Ease ease, float t);

}  // namespace Engine
