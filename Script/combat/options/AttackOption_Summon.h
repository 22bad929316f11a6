// The blast with which a summoned unit lands: it hits the enemies around and throws them back. It is used alone.
#pragma once

#include "Script/combat/options/Attack_Base.h"

namespace VOzizevode {

class AttackOption_Summon final : public Attack_Base {
public:
    using Attack_Base::Attack_Base;
    eAttackResult Run(const BattleInfoPtr& info) override;
};

}  // namespace VOzizevode
