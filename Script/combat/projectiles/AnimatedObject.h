// An area strike: it stands on a marked spot, touches nothing, and after a delay hits everyone around.
#pragma once

#include "Script/combat/projectiles/ObjectActor.h"

namespace VOzizevode {

class AnimatedObject final : public ObjectActor {
public:
    void UpdateTransform(Vec3 firePos) override;
    void OnFixedUpdate() override;

private:
    void OnDamage();

    float attackTime = 0;
};

}  // namespace VOzizevode
