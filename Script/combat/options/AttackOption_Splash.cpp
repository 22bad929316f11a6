/*
 * Runs the inner link for each neighbour that fails to avoid, then for the main defender, whose
 * result is returned.
 */
#include "Script/combat/options/AttackOption_Splash.h"

#include "Script/combat/BattleMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

eAttackResult AttackOption_Splash::Run(const BattleInfoPtr& info) {
    const int mainDefender = info->defenderID;
    for (Unit* unit : PlayerMgr::Instance().GetTargetAroundTeamUnitList(mainDefender, info->attackOptionRange)) {
        if (unit->ID() == mainDefender) continue;
        // The same rule as in BattleMgr::Attack: a roll equal to the avoid value misses.
        if (BattleMgr::RollChance() <= unit->GetStatus().GetSumCurStat_Int(eStatAttr::AVOID)) continue;
        if (!info->CanHit(unit->GetUnitInfo().MoveType)) continue;
        info->defenderID = unit->ID();
        attackBase->Run(info);
    }
    // The loop has overwritten the id, and the inner link reads it from the record.
    info->defenderID = mainDefender;
    return attackBase->Run(info);
}

}  // namespace VOzizevode
