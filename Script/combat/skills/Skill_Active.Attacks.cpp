/*
 * Carries out the blow of an active skill. `Attack` picks a routine by skill type: direct hits and
 * area hits go to BattleMgr, buffs and shields are put on units, and shots are launched as
 * projectiles. The damaging routines share `CreateHit`, which yields null once the owner or its
 * target is gone, so they test it before they touch `Owner()`. A target transform takes two steps:
 * `Attack` fires a harmless shot, and `Attack_Projectile` does the work when it lands.
 */
#include "Script/combat/skills/Skill_Active.h"
#include "Engine/core/Time.h"
#include "Script/combat/BattleMgr.h"
#include "Script/combat/Rates.h"
#include "Script/combat/skills/Skill_Buff.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

using enum SKILL_TYPE;

namespace {

constexpr float kFullCircle = 360;
constexpr Vec3 kTransformEffectOffset{0, 0.5F, 0};

eAttackOption OptionFor(bool splashes, bool knocksBack) {
    if (splashes) return knocksBack ? eAttackOption::SPLASHKNOCKBACK : eAttackOption::SPLASH;
    return knocksBack ? eAttackOption::KNOCKBACK : eAttackOption::NONE;
}

// A unit that is already transformed also counts as resisting, so no second transform buff is laid
// over the first.
bool ResistsTransform(Unit& unit) {
    return unit.IsTransformed() || unit.IsBuilding() || unit.IsAvatar() || unit.IsBoss() || unit.IsCenter() ||
           unit.GetUnitInfo().CHARACTER_TYPE == CHARACTER_TYPE::BUILDING;
}

}  // namespace

void Skill_Active::Attack() {
    switch (GetSkillType()) {
        case SKILL_RUSH:
        case SKILL_SELFBOMB:
        case SKILL_CONTINUOUS_ATTACK:
        case SKILL_JUMPATTACK:
        case SKILL_RANGEATTACK: return DefaultAttack();
        case SKILL_STRIK: return StrikeAttack();
        case SKILL_BERSERKER:
        case SKILL_HASTE:
        case SKILL_ATKUP:
        case SKILL_HEAL: return CastBuffs();
        case SKILL_TARGET_TRANSFORM: return FireTransformShot();
        case SKILL_BREATH: return BreathAttack();
        case SKILL_SHIELD: return CreateShield();
        case SKILL_WHEELWIND: return WheelwindAttack();
        case SKILL_PROJECTILE: return Skill_ProjectileFire(nullptr, true);
        // The remaining types do nothing at the moment of the blow.
        default: return;
    }
}

void Skill_Active::Attack_Projectile() {
    if (GetSkillType() == SKILL_TARGET_TRANSFORM) TransformTargets();
}

// Whatever way a projectile is fired, the skill's time and its cool time start over here, so
// `FireTransformShot` need not do it.
void Skill_Active::Skill_ProjectileFire(BattleInfoPtr info, bool lookDirection) {
    Skill::Skill_ProjectileFire(std::move(info), lookDirection);
    startTime = 0;
    SetCoolTime();
}

BattleInfoPtr Skill_Active::CreateHit() const {
    BattleInfoPtr info = CreateSkillBattleInfo();
    if (!info) return nullptr;
    info->attackOptionDistance = GetSkillAttribute_Float(SKILL_ATTRIBUTE::KNOCKBACK_DISTANCE);
    info->attackOptionRange = GetSkillAttribute_Float(SKILL_ATTRIBUTE::SPLASH_RANGE);
    // A missing attribute reads as -1, so the tests for above 0 treat it like a distance or range
    // of 0: no knockback, no splash.
    info->attackOption = OptionFor(info->attackOptionRange > 0, info->attackOptionDistance > 0);
    // The bonus is added to the attack and the fraction is dropped: an attack of 50 with a share
    // of 12.5 becomes 62.
    info->atk = std::trunc(info->atk + ShareOf(info->atk, GetSkillAttribute_Float(SKILL_ATTRIBUTE::DEFAULT_DAMAGE)));
    return info;
}

void Skill_Active::DefaultAttack() {
    // Comes before the checks, so a blow that misses still costs the cool time.
    SetCoolTime();
    const BattleInfoPtr info = CreateHit();
    // `info` exists only when the owner does, so `Owner()` can be used once the first test has
    // passed. The target may have walked out of range since the skill began.
    if (!info || Owner()->GetTargetDistance() > SkillRange()) return;
    if (GetSkillType() == SKILL_RUSH) info->conditionID = ToInt(CONDITION_ATTRIBUTE::STUN);
    BattleMgr::Attack(info);
}

void Skill_Active::StrikeAttack() {
    SetCoolTime();
    const BattleInfoPtr info = CreateHit();
    if (!info) return;
    info->criChance = kRateScale;
    const eTeamType team = Owner()->TeamType();
    // Hits whoever stands around the spot aimed at in `SkillSetting`, even if the target has moved
    // on. The target must still exist, though, for `CreateHit` to give a record.
    for (Unit* unit : PlayerMgr::Instance().GetPositionAroundUnitList(team, m_vSkillPosition, SkillRange())) {
        BattleMgr::Attack(info, *unit);
    }
}

// Adds this frame's time, so it should be asked once per frame. With an interval of 0.5 and frames
// of 0.2 seconds it is true on the third call, at 0.6; the extra 0.1 is dropped. An interval of 0
// or less never ticks.
bool Skill_Active::CheckAttackTick() {
    const float interval = GetSkillAttribute_Float(SKILL_ATTRIBUTE::ATK_TIC_SEC);
    tickTime += Time::Delta();
    if (interval <= 0 || tickTime <= interval) return false;
    tickTime = 0;
    return true;
}

void Skill_Active::BreathAttack() {
    const BattleInfoPtr info = CreateHit();
    if (!info) return;
    if (targetID == 0) targetID = info->defenderID;
    // Replaces the attack that `CreateHit` worked out; its knockback and splash settings stay.
    info->atk = BreathPower();
    BattleMgr::Attack(info);

    const Unit* target = OwnerTarget();
    // One hit effect serves the whole breath. It is held until `ResetSkill` releases it, so later
    // ticks do not stack more on the target.
    if (!target || skillHitEffect) return;
    skillHitEffect = EffectMgr::Instance().LoadEffect(EFFECT_RENDERQUEUETYPE::TOP, Fx::kBreathHit,
                                                      target->RootTransform(), false, 0, EffectLoopType::NONE);
}

// Damage climbs in whole steps from MIN_ATK to MAX_ATK. With 10, 52, an interval of 0.5 and an
// arrival of 2 seconds, there are 4 ticks to full and a step of 42 / 4 = 10. One second in, 2
// ticks give 30; the fourth tick gives 50, and from the fifth on it is the full 52.
float Skill_Active::BreathPower() const {
    const int least = GetSkillAttribute_Int(SKILL_ATTRIBUTE::MIN_ATK);
    const int most = GetSkillAttribute_Int(SKILL_ATTRIBUTE::MAX_ATK);
    // The floor keeps the tick counts within an int whatever the row says.
    const float interval = std::max(GetSkillAttribute_Float(SKILL_ATTRIBUTE::ATK_TIC_SEC), Time::kFixedStep);
    const float rampSeconds = std::trunc(GetSkillAttribute_Float(SKILL_ATTRIBUTE::ARRIVAL_SEC));
    const int ticksToFull = static_cast<int>(rampSeconds / interval);
    constexpr float kRounding = 0.001F;  // A tick that is due exactly now counts.
    const int ticks = static_cast<int>((Time::Now() - breathTime + kRounding) / interval);

    // These two exits also guard the division below: when `ticksToFull` is 0, any tick count
    // leaves through one of them.
    if (ticks > ticksToFull) return static_cast<float>(most);
    if (ticks < 1) return static_cast<float>(least);
    const int step = (most - least) / ticksToFull;
    return static_cast<float>(least + step * ticks);
}

void Skill_Active::WheelwindAttack() {
    const BattleInfoPtr info = CreateHit();
    if (!info) return;
    Unit& owner = *Owner();
    // A full circle makes the owner's facing irrelevant. No cool time is started here, since the
    // whirl strikes repeatedly during one use.
    for (Unit* unit : PlayerMgr::Instance().FindAngleTarget(owner.TeamType(), owner, SkillRange(), kFullCircle)) {
        BattleMgr::Attack(info, *unit);
    }
}

std::vector<Unit*> Skill_Active::GetTargetList() const {
    Unit* owner = Owner();
    if (!owner) return {};
    PlayerMgr& players = PlayerMgr::Instance();
    // Whole units only: a range of 3.7 searches within 3.
    const float range = std::trunc(SkillRange());
    // Turns a single unit that may be null into a list of one or none, so callers never meet a
    // null entry.
    const auto only = [](Unit* unit) { return unit ? std::vector{unit} : std::vector<Unit*>(); };
    switch (skillInfo.targetType) {
        case SKILL_TARGET_TYPE::SELF: return only(owner);
        case SKILL_TARGET_TYPE::TARGET_MEMBER:
            return only(players.FindShortDistanceUnit(players.GetTargetAroundTeamUnitList(unitID, range), *owner));
        case SKILL_TARGET_TYPE::TARGET_ENEMY: return only(OwnerTarget());
        case SKILL_TARGET_TYPE::TARGET_MEMBER_RANGE: return players.GetTargetAroundTeamUnitList(unitID, range);
        case SKILL_TARGET_TYPE::TARGET_ENEMY_RANGE: return players.GetTargetAroundUnitList(unitID, range);
    }
    return {};
}

void Skill_Active::CastBuffs() {
    SetCoolTime();
    for (const Unit* unit : GetTargetList()) {
        // Centers take no buff at all, and avatars cannot be healed this way.
        if (unit->IsCenter() || (unit->IsAvatar() && GetSkillType() == SKILL_HEAL)) continue;
        // A unit that already carries a buff of this type has its time restarted; a new object is
        // made only for the others.
        if (!InGameMgr::Instance().SkillMgr().UpdateBuff(unit->ID(), GetSkillType(), duration)) CreateBuff(*unit);
    }
}

void Skill_Active::CreateBuff(const Unit& carrier) const {
    Skill_Buff* buff = Create<Skill_Buff>();
    // Inside the class a plain `Destroy` would name the member function, so the free one needs its
    // namespace. After success the passive list keeps the buff alive.
    if (!buff->Initialize(carrier.ID(), skillID, skillLevel)) return Engine::Destroy(buff);
    buff->RegisteSkillPassive();
}

void Skill_Active::CreateShield() {
    Unit* owner = Owner();
    if (!owner) return;
    SetCoolTime();
    // The shield's age and length are set before it is listed, since the manager's tick ends it by
    // them. If it is cast again while running, `ApplyStatus` first takes off the old share and
    // `RegisteSkill` keeps the single entry.
    startTime = 0;
    duration = std::trunc(GetSkillAttribute_Float(SKILL_ATTRIBUTE::DURATION_TIME));
    ApplyStatus();
    RegisteSkill();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_ADD, Ref<Unit>(owner));
    CreateSkillEffectToParent(owner->RootTransform(), 0);
}

void Skill_Active::FireTransformShot() {
    const BattleInfoPtr info = CreateSkillBattleInfo();
    if (!info) return;
    // The shot itself carries no attack power; its effect comes from `TransformTargets` on
    // arrival.
    info->atk = 0;
    info->skillID = skillID;
    Skill_ProjectileFire(info, true);
}

void Skill_Active::TransformTargets() {
    const Unit* target = OwnerTarget();
    if (!target || !JTableHelper::GetUnitBaseTable(GetSkillAttribute_Int(SKILL_ATTRIBUTE::UNIT_BASE_ID))) return;
    // Searches the target's own team around the target, not the owner's.
    const auto group = PlayerMgr::Instance().GetTargetAroundTeamUnitList(target->ID(), SkillRange());
    if (group.empty()) return;

    CreateSkillEffectToPos(target->GetPosition(), 0);
    int left = GetSkillAttribute_Int(SKILL_ATTRIBUTE::TARGET_COUNT);
    for (Unit* unit : group) {
        if (left <= 0) break;
        // Units that resist do not use up a place. With a count of 2 and a boss first in the
        // group, the second and third units are changed if they do not resist.
        if (ResistsTransform(*unit)) continue;
        EffectMgr::Instance().LoadEffect(EFFECT_RENDERQUEUETYPE::TOP, EffectName(0),
                                         unit->GetPosition() + kTransformEffectOffset, true, EffectMgr::kMeasured,
                                         EffectLoopType::NONE);
        CreateBuff(*unit);
        --left;
    }
    RegisteSkill();
}

}  // namespace VOzizevode
