/*
 * Aims the record at each reachable enemy in turn and runs the inner link for it, with no further
 * avoid roll. It reports SUCCESS even if nobody was hit.
 */
#include "Script/combat/options/AttackOption_Range.h"

#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

eAttackResult AttackOption_Range::Run(const BattleInfoPtr& info) {
    constexpr float kHalfCircle = 180;

    PlayerMgr& players = PlayerMgr::Instance();
    Unit* attacker = players.GetPlayer(info->attackerID);
    if (!attacker) return eAttackResult::SUCCESS;

    // The reach is the attacker's own RANGE stat, not the record's attackOptionRange.
    const float range = attacker->Stat(eStatAttr::RANGE);
    for (Unit* unit : players.FindAngleTarget(attacker->TeamType(), *attacker, range, kHalfCircle)) {
        if (!info->CanHit(unit->GetUnitInfo().MoveType)) continue;
        info->defenderID = unit->ID();
        attackBase->Run(info);
    }
    return eAttackResult::SUCCESS;
}

}  // namespace VOzizevode
