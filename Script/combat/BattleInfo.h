// The record of one attack, from the swing or the shot to the defender who takes it.
#pragma once

#include <memory>

#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

enum class eAttackResult { SUCCESS, AVOID };

/// Chances and the critical bonus are in parts of 10,000.
struct BattleInfo {
    int attackerID = 0;
    int defenderID = 0;  ///< Rewritten for each unit that an attack on several reaches.
    float atk = 0;       ///< Grows by the attacker's type bonus with every hit.
    float cri = 0;
    float criChance = 0;
    int defenderAvoid = 0;
    eAttackableType attackableType = eAttackableType::GROUND;
    eAttackOption attackOption = eAttackOption::NONE;
    float attackOptionRange = 0;     ///< Radius of a splash or a blast.
    float attackOptionDistance = 0;  ///< Above 0, every hit knocks back this far.
    int conditionID = 0;             ///< The status effect that a hit applies; 0 for none.
    int skillID = 0;                 ///< The skill that a homing projectile calls back; 0 for none.

    bool CanHit(eMoveType moveType) const {
        if (attackableType == eAttackableType::ALLROUND) return true;
        return (attackableType == eAttackableType::AIR) == (moveType == eMoveType::AIR_UNIT);
    }
};

/// A record is shared, never copied: by the projectiles of a volley, and with the defender as the extra of UNIT_HIT.
using BattleInfoPtr = std::shared_ptr<BattleInfo>;

}  // namespace VOzizevode
