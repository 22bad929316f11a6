/*
 * Checks the defender's move type before pushing, and an AVOID here stops the inner link as well.
 * If the defender is gone, the inner link still runs.
 */
#include "Script/combat/options/AttackOption_Knockback.h"

#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

eAttackResult AttackOption_Knockback::Run(const BattleInfoPtr& info) {
    if (Unit* defender = PlayerMgr::Instance().GetPlayer(info->defenderID)) {
        if (!info->CanHit(defender->GetUnitInfo().MoveType)) return eAttackResult::AVOID;
        defender->Knockback(info->attackOptionDistance, defender->Forward());
    }
    return attackBase->Run(info);
}

}  // namespace VOzizevode
