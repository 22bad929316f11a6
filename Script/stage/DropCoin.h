// Throws its node along the ground in a few bounces, each lower and shorter than the one before.
#pragma once

#include "Engine/scene/Behaviour.h"
#include "Script/combat/projectiles/Arc.h"

namespace VOzizevode {

class DropCoin final : public Behaviour {
public:
    /// The length of `throwDirection` scales the whole way.
    void Play(Vec3 firePos, Vec3 throwDirection, int bounceCount);

private:
    void Update() override;
    void Action(Vec3 firePos);

    Arc m_arc;
    Vec3 direction = kZero;
    Vec3 targetPos = kZero;
    int curBounceCount = 0;  ///< The arcs still to fly, the present one included.
    float maxHeight = 0;
    float moveDis = 0;
    float throwTime = 0;
};

}  // namespace VOzizevode
