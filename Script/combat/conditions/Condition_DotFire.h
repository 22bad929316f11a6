// Burns the unit: a fixed damage at every tick.
#pragma once

#include "Script/combat/conditions/Condition.h"

namespace VOzizevode {

class Condition_DotFire final : public Condition {
public:
    bool Initialize(int unitId, int conditionId) override;
    bool Update() override;

private:
    void TickEvent() const;

    float tickDamage = 0;
};

}  // namespace VOzizevode
