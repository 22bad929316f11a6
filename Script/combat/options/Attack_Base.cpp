/*
 * Lands one hit on the record's defender. The bonus must go in before the message, which carries
 * the record itself; an attacker that is gone only costs the sound.
 */
#include "Script/combat/options/Attack_Base.h"

#include "Script/combat/BattleMgr.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

eAttackResult Attack_Base::Run(const BattleInfoPtr& info) {
    if (Unit* attacker = PlayerMgr::Instance().GetPlayer(info->attackerID)) attacker->PlaySound(eUnitSoundType::WEAPON);
    info->atk += static_cast<float>(BattleMgr::GetAddDamageToType(info->attackerID, info->defenderID));
    EventMgr::Instance().SendMsg(info->attackerID, info->defenderID, Msg_Type::UNIT_HIT, info);
    return eAttackResult::SUCCESS;
}

}  // namespace VOzizevode
