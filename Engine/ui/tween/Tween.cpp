#include "Engine/ui/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Json.h"

namespace Engine {

Tween::Timing Tween::Timing::Read(const Json& json) {
    Timing timing;
    json.Read("duration", timing.duration);
    json.Read("delay", timing.delay);
    json.Read("ease", timing.ease,
              {{"linear", Ease::Linear},
               {"in", Ease::In},
               {"out", Ease::Out},
               {"inOut", Ease::InOut},
               {"back", Ease::Back},
               {"bounce", Ease::Bounce},
               {"elastic", Ease::Elastic},
               {"pulse", Ease::Pulse}});
    json.Read("style", timing.style, {{"once", Style::Once}, {"loop", Style::Loop}, {"pingPong", Style::PingPong}});
    timing.playsWhenShown = !json.Get("manual", false);
    return timing;
}

Tween::Tween(const Timing& timing)
    : duration(timing.duration),
      delay(timing.delay),
      ease(timing.ease),
      style(timing.style),
      m_playsWhenShown(timing.playsWhenShown) {}

void Tween::Play(float direction) {
    m_direction = direction;
    m_isPlaying = true;
    SetEnabled(true);
    Wake();
}

void Tween::ResetToBeginning() {
    m_phase = m_direction > 0 ? 0 : 1;
    m_waited = 0;
    Show(Progress());
}

void Tween::Restart() {
    PlayForward();
    ResetToBeginning();
}

void Tween::OnEnable() {
    if (m_isPlaying) return Wake();
    if (m_playsWhenShown) Restart();
}

void Tween::OnDisable() {
    if (m_playsWhenShown) m_isPlaying = false;
}

float Tween::Progress() const {
    return m_phase <= 1 ? m_phase : 2 - m_phase;
}

bool Tween::Advance(float seconds) {
    if (!m_isPlaying) return false;
    const float wait = std::clamp(delay - m_waited, 0.0F, seconds);
    m_waited += wait;
    if (m_waited < delay && wait == seconds) return true;

    m_phase += m_direction * (duration > 0 ? (seconds - wait) / duration : 1);
    if (style == Style::Once) {
        m_isPlaying = m_direction > 0 ? m_phase < 1 : m_phase > 0;
        m_phase = std::clamp(m_phase, 0.0F, 1.0F);
    } else {
        m_phase = glm::mod(m_phase, style == Style::Loop ? 1.0F : 2.0F);
    }
    Show(Progress());
    if (m_isPlaying) return true;
    onFinished.Emit();
    return false;
}

}  // namespace Engine
