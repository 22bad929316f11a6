/*
 * Keeps the clock of one clip and turns it into a place in the clip, the events passed and a fade.
 * The clock runs on through the laps of a loop and is folded back only when a place is needed.
 * That lets Advance find each event between two clock readings, even across several laps.
 */
#include "Engine/animation/AnimationState.h"

#include <utility>

namespace Engine {

bool AnimationState::Loops() const {
    return EffectiveWrapMode() == WrapMode::Loop || EffectiveWrapMode() == WrapMode::PingPong;
}

float AnimationState::ClipTime() const {
    const double length = clip.Length();
    if (!Loops()) return static_cast<float>(std::min(m_time, length));
    const bool toAndFro = EffectiveWrapMode() == WrapMode::PingPong;
    // To and fro over a clip of 2 seconds, a clock at 3 leaves a remainder of -1 by 4, which is
    // second 1 on the way back.
    return static_cast<float>(toAndFro ? std::abs(std::remainder(m_time, 2 * length)) : std::fmod(m_time, length));
}

bool AnimationState::Advance(float seconds, std::vector<AnimationEvent>& passed) {
    const double length = clip.Length();
    // Events count when they lie after `from` and up to the new time. Starting from -1 takes in
    // those at 0, once.
    const double from = std::exchange(m_fresh, false) ? -1 : m_time;
    m_time += seconds * std::max(speed, 0.0F);

    const auto events = clip.Events();
    const bool toAndFro = EffectiveWrapMode() == WrapMode::PingPong;
    const int firstLap = Loops() ? static_cast<int>(std::max(from, 0.0) / length) : 0;
    const int lastLap = Loops() ? static_cast<int>(m_time / length) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const bool backwards = toAndFro && lap % 2 == 1;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const AnimationEvent& event = events[backwards ? events.size() - 1 - i : i];
            const double offset = backwards ? length - event.time : event.time;
            // A turning point belongs to the lap that ends there.
            if (toAndFro && lap > 0 && offset == 0) continue;
            // On the way back, lap 1 of a 2-second clip, an event at 0.5 has offset 1.5 and is due
            // at 3.5 on the clock.
            const double time = lap * length + offset;
            if (time > from && time <= m_time) passed.push_back(event);
        }
    }
    return Loops() || EffectiveWrapMode() == WrapMode::ClampForever || m_time < length;
}

void AnimationState::FadeTo(float target, float seconds) {
    if (seconds <= 0) m_fade = target;
    // The rate starts from the present fade, so a fade that is turned round halfway does not jump.
    m_fadePerSecond = seconds > 0 ? (target - m_fade) / seconds : 0;
}

}  // namespace Engine
