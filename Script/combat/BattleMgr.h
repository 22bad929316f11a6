// Builds attack records and resolves them: the avoid roll, then a chain of attack options that ends in UNIT_HIT
// messages. The damage itself is worked out by the defender.
#pragma once

#include <memory>

#include "Script/combat/BattleInfo.h"
#include "Script/framework/Prelude.h"
#include "Script/units/entity/EntityTypes.h"

namespace VOzizevode {

class Attack_Base;
class Unit;
class UnitInfo;

namespace BattleMgr {

/// For a melee attack or a skill. The record is ground-only, whatever the attacker can reach.
BattleInfoPtr CreateBattleInfo(int attackerID, const UnitInfo& attackerInfo, int defenderID,
                               const UnitInfo& defenderInfo);
/// For projectiles, which name the defender when they touch one.
BattleInfoPtr CreateAttackerBattleInfo(int attackerID, const UnitInfo& info);

eAttackResult Attack(Unit& attacker, Unit& defender);
eAttackResult Attack(const BattleInfoPtr& battleInfo);
eAttackResult Attack(const BattleInfoPtr& battleInfo, int defenderID, int avoid);
/// Aims the record at `defender`, who gets an avoid roll of its own.
eAttackResult Attack(const BattleInfoPtr& battleInfo, Unit& defender);
/// Hits every enemy of `teamType` within the record's option range of `point`. Nobody avoids it.
void TargetEmptyAttack(const BattleInfoPtr& battleInfo, eTeamType teamType, Vec3 point);

/// The outermost link of the chain that the record asks for.
std::unique_ptr<Attack_Base> CreateAttackOption(const BattleInfo& battleInfo);
/// What the attacker's SKILL_TYPE_ADD_DAMAGE skill adds against this kind of defender.
int GetAddDamageToType(int attackerID, int defenderID);

/// The die of every combat chance: 0 to 10,000, both included.
int RollChance();

}  // namespace BattleMgr
}  // namespace VOzizevode
