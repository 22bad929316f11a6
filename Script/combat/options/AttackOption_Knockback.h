// Pushes the defender back before the hit lands. A ground-only attack passes under an air unit.
#pragma once

#include "Script/combat/options/Attack_Base.h"

namespace VOzizevode {

class AttackOption_Knockback final : public Attack_Base {
public:
    using Attack_Base::Attack_Base;
    eAttackResult Run(const BattleInfoPtr& info) override;
};

}  // namespace VOzizevode
