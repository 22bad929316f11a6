// What a hit or a burn does to a unit.

#include "Script/units/Unit.h"
#include "Script/combat/BattleMgr.h"
#include "Script/combat/Rates.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/PlayerMgr.h"

namespace VOzizevode {
namespace {

// Works out the damage of a hit, takes it from the shield or the health, and tells the scene.
// `OnHit` runs the whole path: `CalcDamage`, `TakeDamage`, then the condition, the mana, the
// report and the stage timer, and last the unit's reaction. `OnDotHit` brings its damage ready
// made and goes only through `TakeDamage` and `ReportDamage`.
constexpr Vec3 kSparkOffset(0, 0.5F, 0);

/// A hit charges the mana of the side that stands against its victim.
void ChargeMana(int attackerID, eTeamType victims) {
    const Unit* attacker = PlayerMgr::Instance().GetPlayer(attackerID);
    if (!attacker || victims == eTeamType::NONE) return;
    // The side follows from the victim's team, the amount from the attacker: a hit on an `ENEMY`
    // unit charges `PLAYER` by the attacker's `CHARGE_MANA`.
    InGameMgr::Instance().ChageMana(victims == eTeamType::PLAYER ? eTeamType::ENEMY : eTeamType::PLAYER,
                                    attacker->GetStatus().GetSumCurStat_Int(eStatAttr::CHARGE_MANA));
}

/// The first hit on a gold stone or a big bomber starts the stage's timer.
void StartTimedEvent(const Unit& victim) {
    InGameMgr& run = InGameMgr::Instance();
    if (run.isFirstAttack_Event) return;
    const CHARACTER_TYPE type = victim.GetUnitInfo().CHARACTER_TYPE;
    if (type == CHARACTER_TYPE::GOLD_STONE) run.AttackGoldStone(victim.ID());
    if (type == CHARACTER_TYPE::BIG_BOMBER) run.AttackBigBomber();
}

}  // namespace

DamageInfo Unit::CalcDamage(const BattleInfo& info) const {
    const auto roll = static_cast<float>(BattleMgr::RollChance());
    float damage = info.atk - static_cast<float>(GetStatus().GetSumCurStat_Int(eStatAttr::DEF));
    // Defence never cancels a hit entirely: an attack of 20 against a defence of 30 still does 1.
    if (damage <= 0) damage = 1;
    if (info.criChance < roll) return {eDamageType::NORAML, damage};
    // The critical part is added to the damage left after defence, and the fraction is cut. If
    // `info.cri * kOnePart` is 0.5, 75 becomes 112.5 and then 112. A chance equal to the roll is
    // already critical.
    return {eDamageType::CRITICAL, std::trunc(damage + damage * info.cri * kOnePart)};
}

void Unit::OnHit(const BattleInfo& info) {
    if (InGameMgr::Instance().IsPlay() && IsVulnerable()) {
        const DamageInfo damage = CalcDamage(info);
        const bool reachedHealth = TakeDamage(damage);
        if (info.conditionID > 0) {
            EventMgr::Instance().SendMsg(info.attackerID, ID(), Msg_Type::UNIT_APPLY_CONDITION, info.conditionID);
        }
        ChargeMana(info.attackerID, TeamType());
        ReportDamage(damage, reachedHealth);
        StartTimedEvent(*this);
    }

    if (!HasHitReaction()) return;
    const DamageInfo reaction = CalcDamage(info);
    // A unit without health gets no hit reaction.
    if (Health() <= 0) return SetHealth(0);
    if (CanDamage() && !IsStun() && !m_unitInfo.IsShield()) ReactToHit(reaction);
}

void Unit::OnDotHit(const DamageInfo& damage) {
    // `TakeDamage` runs before `ReportDamage` is entered, so the scene hears of the hit when the
    // health has already changed.
    if (IsVulnerable()) ReportDamage(damage, TakeDamage(damage));
}

bool Unit::TakeDamage(const DamageInfo& damage) {
    // A float holds whole numbers exactly up to here, which is far beyond any health.
    constexpr float kMostDamage = 1 << 24;
    // The limit comes before the cast, since a float too large for an int has no defined result.
    // Fractions are dropped: 12.7 takes 12.
    int unabsorbed = static_cast<int>(std::min(damage.damageValue, kMostDamage));
    const bool hadShield = m_unitInfo.IsShield();
    if (hadShield) {
        // With a shield of 80, a hit of 50 gives -30: the shield keeps 30 and the health is
        // spared. A hit of 100 gives 20, which goes on to the health.
        unabsorbed -= GetStatus().GetStat_Int(eStatusType::CURRENT, eStatAttr::SHILED_HP);
        GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::SHILED_HP, -unabsorbed, 0);
    }
    // Zero counts as reaching the health: a hit of exactly the shield's strength costs no health,
    // but still ends the shield below.
    const bool reachedHealth = !hadShield || unabsorbed >= 0;
    if (reachedHealth) SetHealth(std::max(Health() - unabsorbed, 0));
    if (reachedHealth && hadShield) IsAvatar() ? RemoveShieldEffect(false) : Skill_End(SKILL_TYPE::SKILL_SHIELD);
    // Keeps the run's copy of the player's nexus health in step with the nexus on the field.
    if (TeamType() == eTeamType::PLAYER && IsCenter()) InGameMgr::Instance().MyNexusCurHP = Health();

    EffectMgr::Instance().LoadEffect(Fx::kHit, GetPosition() + kSparkOffset, true, EffectMgr::kMeasured,
                                     EffectLoopType::NONE);
    SetHitShader();
    return reachedHealth;
}

void Unit::ReportDamage(const DamageInfo& damage, bool reachedHealth) {
    SceneMgr& scenes = SceneMgr::Instance();
    // Chooses which of the two bars is told, by whether the shield took the whole hit; the damage
    // itself is sent in both cases.
    scenes.SendSceneEvent(
        reachedHealth ? SceneMsgID::UI_UNIT_HP_INFO_DAMAGE : SceneMsgID::UI_UNIT_SHIELD_HP_INFO_DAMAGE, ID());
    scenes.SendSceneEvent(SceneMsgID::UI_UNIT_DAMAGE, Ref<Unit>(this), damage);
}

void Unit::ReportHealth() const {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_DAMAGE, ID());
}

}  // namespace VOzizevode
