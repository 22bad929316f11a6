/*
 * Turns an attacker's current stats into a shared record, rolls it against the defender's avoid
 * value and, on a hit, runs a chain of options built around one Attack_Base. The Attack overloads
 * all end in the one that takes only the record, which makes the roll for the main target;
 * TargetEmptyAttack goes around it and runs the chain directly. The links rewrite the record's
 * defender and raise its atk as they go, so a reused record carries the traces of earlier hits.
 * Attack_Base calls back into GetAddDamageToType for each hit it lands.
 */
#include "Script/combat/BattleMgr.h"

#include "Engine/core/Random.h"
#include "Script/combat/Rates.h"
#include "Script/combat/options/AttackOption_Knockback.h"
#include "Script/combat/options/AttackOption_Range.h"
#include "Script/combat/options/AttackOption_Splash.h"
#include "Script/combat/skills/Skill.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/records/DamageInfo.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode::BattleMgr {
namespace {

/// The kinds of defender that a damage bonus can name in its TARGET_GROUP.
enum class TargetGroup { Air = 5, Nexus, SpecialTypes };

// The group is cast from a plain number in the skill's attributes. Air is 5, Nexus 6 and
// SpecialTypes 7; another number matches no case and ends in false, so no bonus is given.
bool IsInGroup(const UnitBaseTable& defender, TargetGroup group) {
    switch (group) {
        case TargetGroup::Air: return defender.m_nMoveType == eMoveType::AIR_UNIT;
        case TargetGroup::Nexus: return defender.m_nCharacterType == CHARACTER_TYPE::NEXUS;
        case TargetGroup::SpecialTypes: return UnitDefine::IsSpecialType(defender.m_nCharacterType);
    }
    return false;
}

// Takes the stats as they are now: a buff that ends while a projectile is in flight does not
// change its record. The defender's fields, attackableType and conditionID keep their defaults for
// the callers to fill in.
BattleInfoPtr RecordOf(int attackerID, const UnitInfo& attacker) {
    const UnitStatusController& stats = attacker.GetStatus();
    auto info = std::make_shared<BattleInfo>();
    info->attackerID = attackerID;
    info->atk = static_cast<float>(stats.GetSumCurStat_Int(eStatAttr::ATK));
    info->cri = static_cast<float>(stats.GetSumCurStat_Int(eStatAttr::CRI));
    info->criChance = static_cast<float>(stats.GetSumCurStat_Int(eStatAttr::CRICHANCE));
    info->attackOption = attacker.ATK_OPTION_TYPE;
    info->attackOptionRange = stats.GetSumCurStat_Float(eStatAttr::ATK_OPTION_RANGE);
    info->attackOptionDistance = stats.GetSumCurStat_Float(eStatAttr::ATK_OPTION_DISTANCE);
    return info;
}

// The new link owns the one it wraps, and runs before it.
template <class Option>
std::unique_ptr<Attack_Base> Wrap(std::unique_ptr<Attack_Base> inner) {
    return std::make_unique<Option>(std::move(inner));
}

}  // namespace

BattleInfoPtr CreateBattleInfo(int attackerID, const UnitInfo& attackerInfo, int defenderID,
                               const UnitInfo& defenderInfo) {
    BattleInfoPtr info = RecordOf(attackerID, attackerInfo);
    info->defenderID = defenderID;
    info->defenderAvoid = defenderInfo.GetStatus().GetSumCurStat_Int(eStatAttr::AVOID);
    return info;
}

BattleInfoPtr CreateAttackerBattleInfo(int attackerID, const UnitInfo& info) {
    BattleInfoPtr record = RecordOf(attackerID, info);
    // CanHit reads this once a defender is known. Until then defenderID and defenderAvoid stay 0.
    record->attackableType = info.ATTACKABLE_TYPE;
    return record;
}

eAttackResult Attack(Unit& attacker, Unit& defender) {
    return Attack(CreateBattleInfo(attacker.ID(), attacker.GetUnitInfo(), defender.ID(), defender.GetUnitInfo()));
}

eAttackResult Attack(const BattleInfoPtr& battleInfo) {
    // A roll equal to the avoid value still misses: with 500, rolls 0 to 500 are avoided and 501
    // to 10,000 hit. After a miss no link runs, so a splash spares the neighbours too.
    if (RollChance() > battleInfo->defenderAvoid) return CreateAttackOption(*battleInfo)->Run(battleInfo);

    const Ref<Unit> defender = PlayerMgr::Instance().GetPlayer(battleInfo->defenderID);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_DAMAGE, defender, DamageInfo{eDamageType::NORAML, 0});
    return eAttackResult::AVOID;
}

// Writes into the shared record, so both fields must be set again for each target before the roll,
// as here.
eAttackResult Attack(const BattleInfoPtr& battleInfo, int defenderID, int avoid) {
    battleInfo->defenderID = defenderID;
    battleInfo->defenderAvoid = avoid;
    return Attack(battleInfo);
}

eAttackResult Attack(const BattleInfoPtr& battleInfo, Unit& defender) {
    return Attack(battleInfo, defender.ID(), defender.GetStatus().GetSumCurStat_Int(eStatAttr::AVOID));
}

void TargetEmptyAttack(const BattleInfoPtr& battleInfo, eTeamType teamType, Vec3 point) {
    // The links keep nothing about a target, so one chain serves all the units.
    const auto chain = CreateAttackOption(*battleInfo);
    for (const Unit* unit :
         PlayerMgr::Instance().GetPositionAroundUnitList(teamType, point, battleInfo->attackOptionRange)) {
        battleInfo->defenderID = unit->ID();
        chain->Run(battleInfo);
    }
}

// Built from the inside out, because the outer link picks the units and runs the inner ones for
// each. SPLASH with a distance of 2 gives Splash, Knockback, Attack_Base: every unit splashed is
// pushed and then hit. With the knockback outermost, only the main defender would be pushed.
std::unique_ptr<Attack_Base> CreateAttackOption(const BattleInfo& battleInfo) {
    auto chain = std::make_unique<Attack_Base>();
    if (battleInfo.attackOptionDistance > 0) chain = Wrap<AttackOption_Knockback>(std::move(chain));

    switch (battleInfo.attackOption) {
        case eAttackOption::SPLASH: return Wrap<AttackOption_Splash>(std::move(chain));
        case eAttackOption::RANGE: return Wrap<AttackOption_Range>(std::move(chain));
        case eAttackOption::SPLASHKNOCKBACK:
            return Wrap<AttackOption_Splash>(Wrap<AttackOption_Knockback>(std::move(chain)));
        case eAttackOption::RANGE_KNOCKBACK:
            return Wrap<AttackOption_Range>(Wrap<AttackOption_Knockback>(std::move(chain)));
        default: return chain;
    }
}

int GetAddDamageToType(int attackerID, int defenderID) {
    Unit* attacker = PlayerMgr::Instance().GetPlayer(attackerID);
    const Skill* skill = attacker ? attacker->GetSkill(SKILL_TYPE::SKILL_TYPE_ADD_DAMAGE) : nullptr;
    if (!skill) return 0;

    const Unit* defender = PlayerMgr::Instance().GetPlayer(defenderID);
    const UnitBaseTable* kind = defender ? JTableHelper::GetUnitBaseTable(defender->TableID()) : nullptr;
    if (!kind || !IsInGroup(*kind, TargetGroup{skill->GetSkillAttribute_Int(SKILL_ATTRIBUTE::TARGET_GROUP)})) return 0;

    // Read from the attacker's present stats and not from the record, whose atk already holds
    // earlier bonuses. With an ATK of 250 and a rate of 1,500 the share is 37.5, and 37 is added.
    const auto atk = static_cast<float>(attacker->GetStatus().GetSumCurStat_Int(eStatAttr::ATK));
    return static_cast<int>(ShareOf(atk, skill->GetSkillAttribute_Float(SKILL_ATTRIBUTE::DEFAULT_DAMAGE)));
}

int RollChance() {
    // Range leaves out its upper bound, hence the added 1.
    return Random().Range(0, kRateScale + 1);
}

}  // namespace VOzizevode::BattleMgr
