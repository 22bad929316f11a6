// Hits every enemy in the half circle in front of the attacker, in place of the record's defender.
#pragma once

#include "Script/combat/options/Attack_Base.h"

namespace VOzizevode {

class AttackOption_Range final : public Attack_Base {
public:
    using Attack_Base::Attack_Base;
    eAttackResult Run(const BattleInfoPtr& info) override;
};

}  // namespace VOzizevode
