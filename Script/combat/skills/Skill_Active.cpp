/*
 * Decides when an active skill may be used, and handles its stat changes, its effects and its
 * reset. `Initialize` loads the row and makes the skill ready, and `SkillPossible` answers the AI
 * by cool time, distance and surroundings. `SetStart` marks the beginning of a use, `ApplyStatus`
 * and `ReleaseStatus` bracket its stat changes, and `ResetSkill` clears the state of that use.
 * Steps that need the owner look it up by id and test it.
 */
#include "Script/combat/skills/Skill_Active.h"

#include "Engine/core/Time.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"
#include "Script/units/UnitDefine.h"

namespace VOzizevode {

using enum SKILL_TYPE;

namespace {

constexpr float kEffectLifeTime = 1;
/// A rush starts from this many times the owner's sight, a strike from this many times its range.
constexpr float kLongReach = 2;

bool CanBeTransformed(const Unit* target) {
    // Only the main target is judged here; the units around it are sorted out when the shot lands.
    return target && !target->IsAvatar() && !target->IsBoss() && !target->IsCenter();
}

}  // namespace

bool Skill_Active::Initialize(int unitId, int skillId, int level) {
    const SkillTable* row = LoadRow(unitId, skillId, level);
    if (!row) return false;
    // Backdates the last use so that a new skill need not wait. At time 100 with a cool time of 8
    // the last use is 92, and `SkillPossible` opens as soon as the clock passes 100.
    startCoolTime = Time::Now() - coolTime;
    PrepareClips();

    const bool ticks = GetSkillType() == SKILL_BREATH || GetSkillType() == SKILL_WHEELWIND;
    if (ticks && row->m_fATKTicSec <= 0) Log::Warning("Skill {} has no tick time, and never ticks", skillId);
    return true;
}

void Skill_Active::PrepareClips() const {
    // The row is used without a test, so the skill must have been initialized successfully before
    // this is called.
    const SkillTable& row = *JTableHelper::GetSkillTable(skillID);
    Unit* owner = Owner();
    for (const int aniID : {row.m_nAniStartName, row.m_nAniEndName}) {
        // An id of 0 or less means that the skill has no such clip.
        const AnimationTable* clip = aniID > 0 ? UnitDefine::AnimationTableFromUnitState(aniID) : nullptr;
        if (clip && owner) owner->PrepareClip(*clip);
    }
}

void Skill_Active::ApplyStatus() {
    Unit* owner = Owner();
    if (!owner) return;
    PullAttributes(*owner);  // A use that was cut short has left its share behind.
    PushAttributes(*owner);
}

void Skill_Active::ReleaseStatus() {
    // Its sound loops, and its owner may have left the field in mid-whirl.
    if (GetSkillType() == SKILL_WHEELWIND) StopSound();

    Unit* owner = Owner();
    // Healing is not a loan: leaving here keeps `PullAttributes` from taking it back.
    if (!owner || GetSkillType() == SKILL_HEAL) return;
    PullAttributes(*owner);
    if (GetSkillType() == SKILL_SHIELD) {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_REMOVE, unitID);
    }
    // The pointer is cleared as it is handed over, so a following `ResetSkill` does not release
    // the same effect again.
    EffectMgr::Instance().Release(std::exchange(skillEffect, nullptr));
}

bool Skill_Active::SkillPossible(Unit& unit) {
    // Stands before the switch so that `CheckHP`, which passes only once, is not spent while the
    // skill is still cooling down.
    if (Time::Now() - startCoolTime <= coolTime) return false;

    const float distance = unit.GetTargetDistance();
    switch (GetSkillType()) {
        case SKILL_RUSH: return distance < kLongReach * unit.Stat(eStatAttr::SIGHT) && CheckTargetCondition();
        case SKILL_STRIK: return distance <= kLongReach * unit.Stat(eStatAttr::RANGE) && CheckTargetCondition();
        case SKILL_SELFBOMB: return distance <= SkillRange() && CheckTargetCondition();
        case SKILL_BERSERKER: return CheckHP(unit);
        case SKILL_CONTINUOUS_ATTACK:
        case SKILL_JUMPATTACK:
        case SKILL_STURN:
        case SKILL_RANGEATTACK:
        case SKILL_SLOW:
        case SKILL_WHEELWIND: return distance < unit.Stat(eStatAttr::RANGE);
        case SKILL_HASTE:
        case SKILL_ATKUP:
        case SKILL_HEAL: return CheckTargetCondition();
        case SKILL_TARGET_TRANSFORM: return CheckSkillRange(unit) && CanBeTransformed(OwnerTarget());
        // Unlike the berserker's check this one can pass again and again, as long as the health
        // stays low.
        case SKILL_CROUCH: return IsHurtEnough(unit);
        case SKILL_PROVOKE:
        case SKILL_PROJECTILE: return true;
        case SKILL_BREATH: return CheckSkillRange(unit) && InGameMgr::Instance().IsPlay();
        case SKILL_SHIELD: return !unit.GetUnitInfo().IsShield();
        // Types without a case, such as SKILL_BLITZ and SKILL_TRANSFORM, are never offered to the
        // AI.
        default: return false;
    }
}

bool Skill_Active::CheckSkillRange(Unit& unit) const {
    return unit.GetTargetDistance() < SkillRange();
}

bool Skill_Active::CheckTargetCondition() const {
    PlayerMgr& players = PlayerMgr::Instance();
    const float range = SkillRange();
    // The owner counts among its team.
    switch (skillInfo.condition) {
        case SKILL_CONDITION_TYPE::NONE: return true;
        case SKILL_CONDITION_TYPE::ENEMY_IGNORE_NEXUS:
            return players.GetTargetAroundUnitCount_IgnorNexus(unitID, range) >= 1;
        case SKILL_CONDITION_TYPE::ENEMY: return players.GetTargetAroundUnitCount(unitID, range) >= 1;
        case SKILL_CONDITION_TYPE::ENEMYS: return players.GetTargetAroundUnitCount(unitID, range) >= 2;
        // Because of the owner, 2 means at least one other team member in range, and the 3 below
        // means at least two.
        case SKILL_CONDITION_TYPE::MYTEAM: return players.GetTargetAroundTeamUnitCount(unitID, range) >= 2;
        case SKILL_CONDITION_TYPE::MYTEAMS: return players.GetTargetAroundTeamUnitCount(unitID, range) >= 3;
    }
    return false;
}

void Skill_Active::SetStart() {
    Skill::SetStart();
    // `BreathPower` measures its climb from this moment, so a breath that starts without this call
    // would use an old time.
    breathTime = Time::Now();
    if (const Unit* target = OwnerTarget()) targetID = target->ID();
}

// Does not take off stat changes, which is the work of `ReleaseStatus`, and leaves `count` alone,
// so a `CheckHP` skill stays used up.
void Skill_Active::ResetSkill() {
    Skill::ResetSkill();
    breathTime = 0;
    targetID = 0;
    tickTime = 0;
    moveDestination = kZero;
    EffectMgr::Instance().Release(std::exchange(skillHitEffect, nullptr));
    EffectMgr::Instance().Release(std::exchange(skillEffect, nullptr));
    SendMoveSetting(false);

    Unit* owner = Owner();
    if (!owner) return;
    owner->SetMoveSpeed(0);
    // Undoes what a DIRECT_MOVE switched off; without it the unit would go on without path finding
    // after its dash.
    owner->SetPathSearch(true);
}

void Skill_Active::CreateSkillEffect(Node* trans, int index) {
    if (trans) CreateSkillEffectToPos(trans->Position(), index);
}

void Skill_Active::CreateSkillEffectToPos(Vec3 point, int index) {
    // No reference is kept: the effect is given a lifetime of one second, unlike the attached one
    // below.
    EffectMgr::Instance().LoadEffect(EffectName(index), point, true, kEffectLifeTime, EffectLoopType::NONE);
}

void Skill_Active::CreateSkillEffectToParent(Node* parent, int index) {
    EffectMgr& effects = EffectMgr::Instance();
    // The member holds one effect, so the earlier one is released before its pointer is
    // overwritten.
    effects.Release(skillEffect);
    skillEffect =
        effects.LoadEffect(EFFECT_RENDERQUEUETYPE::TOP, EffectName(index), parent, false, 0, EffectLoopType::NONE);
    if (skillEffect) skillEffect->SetLocalRotation(kNoRotation);
}

const std::string& Skill_Active::EffectName(int index) const {
    // There is room for one name, so any index but 0 makes `at` throw.
    return skillInfo.lstEffects.at(index);
}

}  // namespace VOzizevode
