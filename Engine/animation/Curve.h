// A number that changes over time: a smooth line through keys that never overshoots them, so that what an
// animator writes down is the furthest a limb goes.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class Json;

class Curve {
public:
    /// How the curve behaves at its first and last key.
    enum class Ends {
        Resting,  ///< It eases out of the first key and into the last.
        Moving,   ///< It leaves and arrives at full speed; two keys make a straight line.
        Joined,   ///< The last key flows into the first, for a loop.
    };

    Curve(float constant = 0);
    /// `times` ascend, one for each value.
    Curve(std::span<const float> times, std::span<const float> values, Ends ends);
    /// Spreads the values evenly from 0 to `length`.
    static Curve Even(std::span<const float> values, float length, Ends ends);
    /// One number, or an array of them; never empty.
    static std::vector<float> ReadValues(const Json& json);

    /// Holds the first and the last value outside the keys.
    float At(float time) const;

private:
    struct Key {
        float time, value, slope;
    };
    std::vector<Key> m_keys;
};

/// A colour that changes over time.
class ColorCurve {
public:
    ColorCurve() = default;
    /// `makeCurve` turns the keys of one channel into its curve.
    ColorCurve(std::span<const Color> colors, const std::function<Curve(std::span<const float>)>& makeCurve);

    Color At(float time) const;

private:
    std::array<Curve, 4> m_channels{1, 1, 1, 1};
};

}  // namespace Engine
