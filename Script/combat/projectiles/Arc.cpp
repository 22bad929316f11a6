/*
 * Solves a throw for its upward speed and flight time, then gives the position at any time from
 * those.
 */
#include "Script/combat/projectiles/Arc.h"

#include "Engine/core/Time.h"

namespace VOzizevode {

Arc::Arc(Vec3 from, Vec3 target, float gravity, float maxHeight) : m_from(from), m_gravity(gravity) {
    // From height 0 to 4.9 and back under a gravity of 9.8, the rise starts at 9.8 and the flight
    // takes 2 s.
    const float rise = std::sqrt(2 * gravity * std::abs(maxHeight - from.y));
    const float fallSquared = rise * rise - 2 * gravity * (target.y - from.y);
    if (fallSquared < 0) Log::Warning("A throw cannot reach the height {}, and is cut short", target.y);

    // At least one fixed step, since the next line divides by it.
    m_arrivalTime = std::max((rise + std::sqrt(std::max(fallSquared, 0.0F))) / gravity, Time::kFixedStep);
    m_velocity = {(target.x - from.x) / m_arrivalTime, rise, (target.z - from.z) / m_arrivalTime};
}

Vec3 Arc::At(float time) const {
    return m_from + m_velocity * time - kUp * (m_gravity * time * time / 2);
}

}  // namespace VOzizevode
