// The flight of something thrown: up to a given height and down onto a target.
#pragma once

#include "Script/framework/Prelude.h"

namespace VOzizevode {

class Arc {
public:
    static constexpr float kGravity = 9.8F;

    Arc() = default;
    /// `maxHeight` is a height in the world. A target above it is taken as lying at that height.
    Arc(Vec3 from, Vec3 target, float gravity, float maxHeight);

    /// Goes on past the target for times after the arrival.
    Vec3 At(float time) const;
    float ArrivalTime() const { return m_arrivalTime; }

private:
    Vec3 m_from = kZero;
    Vec3 m_velocity = kZero;
    float m_gravity = 0;
    float m_arrivalTime = 0;
};

}  // namespace VOzizevode
