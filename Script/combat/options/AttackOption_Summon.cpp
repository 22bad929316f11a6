/*
 * Sends the hits itself and does not run attackBase, so there is no avoid roll, type bonus or
 * weapon sound. Each receiver is named in the message, and the record's defenderID stays as it
 * was.
 */
#include "Script/combat/options/AttackOption_Summon.h"

#include "Script/framework/messages/EventMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

eAttackResult AttackOption_Summon::Run(const BattleInfoPtr& info) {
    PlayerMgr& players = PlayerMgr::Instance();
    const Unit* summoned = players.GetPlayer(info->attackerID);
    if (!summoned) return eAttackResult::SUCCESS;

    for (Unit* unit : players.GetTargetAroundUnitList(info->attackerID, info->attackOptionRange)) {
        EventMgr::Instance().SendMsg(info->attackerID, unit->ID(), Msg_Type::UNIT_HIT, info);
        // The vector points from the unit to the summoned one.
        unit->Knockback(info->attackOptionDistance, summoned->GetPosition() - unit->GetPosition());
    }
    return eAttackResult::SUCCESS;
}

}  // namespace VOzizevode
