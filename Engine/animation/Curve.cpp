/*
 * Builds smooth curves through keys and reads them at a given time. The constructor works out a
 * slope for each key from the straight lines on either side, and At joins two neighbouring keys
 * with a cubic that honours both slopes. A colour is four such curves, one for each channel.
 */
#include "Engine/animation/Curve.h"

#include <algorithm>

#include "Engine/core/Json.h"

namespace Engine {
namespace {

/// The harmonic mean is flat at a turning point and never steep enough to overshoot.
float SlopeBetween(float before, float after) {
    // Rises of 1 and 3 give 1.5, below their average of 2. Rises of opposite sign, or a flat one,
    // give 0, which also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(float constant) : m_keys{{0, constant, 0}} {}

Curve::Curve(std::span<const float> times, std::span<const float> values, Ends ends) {
    // There must be at least one value, or this wraps round to a huge number.
    const size_t last = values.size() - 1;
    const auto rise = [&](size_t i) { return (values[i + 1] - values[i]) / (times[i + 1] - times[i]); };
    for (size_t i = 0; i <= last; ++i) {
        m_keys.push_back({times[i], values[i], i > 0 && i < last ? SlopeBetween(rise(i - 1), rise(i)) : 0});
    }
    if (last == 0 || ends == Ends::Resting) return;
    // The seam treats the last and the first rise as neighbours, so both ends get one slope and a
    // loop passes through without a kink.
    const float seam = SlopeBetween(rise(last - 1), rise(0));
    m_keys.front().slope = ends == Ends::Joined ? seam : rise(0);
    m_keys.back().slope = ends == Ends::Joined ? seam : rise(last - 1);
}

Curve Curve::Even(std::span<const float> values, float length, Ends ends) {
    std::vector<float> times{0};
    // Three values over a length of 2 land on 0, 1 and 2. A single value skips the loop, and with
    // it a division by zero.
    for (size_t i = 1; i < values.size(); ++i) times.push_back(length * float(i) / float(values.size() - 1));
    return {times, values, ends};
}

std::vector<float> Curve::ReadValues(const Json& json) {
    auto values = json.IsNumber() ? std::vector{json.As<float>()} : json.As<std::vector<float>>();
    if (values.empty()) json.Fail("expected a number");
    return values;
}

float Curve::At(float time) const {
    // Finds the first key after `time`. At a key's exact time that key is `from`, and t is 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == m_keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float eased = t * t * (3 - 2 * t);
    // The eased part alone would rest at both keys; this adds their slopes. From 0 to 10 in one
    // second with both slopes 10, t = 0.25 gives 1.5625 + 0.9375 = 2.5, a straight line.
    return from.value + (next->value - from.value) * eased +
           span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

ColorCurve::ColorCurve(std::span<const Color> colors, const std::function<Curve(std::span<const float>)>& makeCurve) {
    for (int channel = 0; channel < Color::length(); ++channel) {
        std::vector<float> values;
        for (const Color color : colors) values.push_back(color[channel]);
        m_channels[channel] = makeCurve(values);
    }
}

Color ColorCurve::At(float time) const {
    return {m_channels[0].At(time), m_channels[1].At(time), m_channels[2].At(time), m_channels[3].At(time)};
}

}  // namespace Engine
