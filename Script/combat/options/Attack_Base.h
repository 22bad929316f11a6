// A link of the chain that delivers an attack. This one is the innermost and lands one hit; the AttackOption_ kinds
// wrap another link and run it for the units that they choose.
#pragma once

#include <memory>

#include "Script/combat/BattleInfo.h"

namespace VOzizevode {

class Attack_Base {
public:
    explicit Attack_Base(std::unique_ptr<Attack_Base> inner = nullptr) : attackBase(std::move(inner)) {}
    virtual ~Attack_Base() = default;

    virtual eAttackResult Run(const BattleInfoPtr& info);

protected:
    std::unique_ptr<Attack_Base> attackBase;
};

}  // namespace VOzizevode
