// Hits the defender's teammates around it, each with an avoid roll of its own, and then the defender.
#pragma once

#include "Script/combat/options/Attack_Base.h"

namespace VOzizevode {

class AttackOption_Splash final : public Attack_Base {
public:
    using Attack_Base::Attack_Base;
    eAttackResult Run(const BattleInfoPtr& info) override;
};

}  // namespace VOzizevode
