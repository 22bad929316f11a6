// A bomb. It hits the one enemy that it meets on its arc, or else everyone around the place where it lands.
#pragma once

#include "Script/combat/projectiles/Arc.h"
#include "Script/combat/projectiles/ObjectActor.h"

namespace VOzizevode {

class ThrowObject final : public ObjectActor {
public:
    void Fire(Vec3 fire, Vec3 target, float gravity, float maxHeight);
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Arc m_arc;
    Vec3 targetPos = kZero;
    float throwTime = 0;
    bool isMove = false;
};

}  // namespace VOzizevode
