/*
 * Holds what skills share: their table data, their attributes, the firing of projectiles and the
 * effect of attributes on a unit. LoadRow comes first, as it sets the ids and has ChangeTableInfo
 * fill dic_Attribute, from which the other methods read. Skill_ProjectileFire prepares a battle
 * record and Launch passes it to PlayerMgr in the pattern that the skill's projectile type asks
 * for. The owner is looked up by unitID at each use, so it may be null at any time.
 */
#include "Script/combat/skills/Skill.h"

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Script/combat/BattleMgr.h"
#include "Script/combat/Rates.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

using enum SKILL_ATTRIBUTE;

namespace {

/// Random drops fall anywhere on this much of the field, within this time.
constexpr float kDropHalfWidth = 3.5F;
constexpr float kDropHalfLength = 10;
constexpr float kLatestDrop = 4;

/// How far to the right of the owner each beam of a laser starts.
constexpr std::array kLaserLanes{0.0F, -1.5F, 1.5F, -3.0F, 3.0F};

// The drops share one record but have separate places and delays. Their y of 0 is no obstacle to
// falling objects, which NextFirePoint lifts to their fall height.
void DropAtRandom(const Unit& owner, int projectileID, int count, const BattleInfoPtr& info) {
    for (int i = 0; i < count; ++i) {
        const float x = Random().Range(-kDropHalfWidth, kDropHalfWidth);
        const float z = Random().Range(-kDropHalfLength, kDropHalfLength);
        const float delay = Random().Range(0.0F, kLatestDrop);
        PlayerMgr::Instance().ProjectileFire(owner.ID(), projectileID, delay, Vec3(x, 0, z), std::nullopt, info);
    }
}

void FireLasers(const Unit& owner, int projectileID, int count, const BattleInfoPtr& info) {
    const Vec3 right = owner.GetRotation() * kRight;
    // A count of 3 uses the lanes 0, -1.5 and 1.5. More than five is cut to five, and the -1 of a
    // missing attribute fires none.
    for (const float lane : std::span(kLaserLanes).first(std::clamp<int>(count, 0, kLaserLanes.size()))) {
        const Vec3 from = owner.GetFirePosition() + right * lane;
        // The explicit destination straight ahead overrides the target, so the beams stay parallel
        // and do not converge on it.
        PlayerMgr::Instance().ProjectileFire(owner.ID(), projectileID, 0, from, from + owner.Forward(), info);
    }
}

}  // namespace

void Skill::Destroy() {
    ReleaseStatus();
    StopSound();
}

bool Skill::Update() {
    startTime += Time::Delta();
    return CheckDurationTime();
}

const std::string& Skill::GetAnimationName(int index) const {
    // Index 0 is the start animation and 1 the end one; either may be an empty string. An index
    // out of range throws.
    return skillInfo.lstAniName.at(index);
}

// True for a projectile skill that has nothing to fire: the id is 0, or -1 because the attribute
// is missing.
bool Skill::GetJustMove() const {
    return GetSkillType() == SKILL_TYPE::SKILL_PROJECTILE && GetSkillAttribute_Int(PROJECTILE_ID) <= 0;
}

void Skill::SkillSetting() {
    Unit* owner = Owner();
    if (!owner) return;
    const Unit* target = owner->GetTargetActor();
    // Without a target the skill is centred on its owner.
    const Unit& aim = target ? *target : *owner;
    m_vSkillPosition = aim.GetPosition();
    CreateSkillEffect(aim.RootTransform(), 0);
    owner->Face(m_vSkillPosition);
}

void Skill::Skill_ProjectileFire(BattleInfoPtr info, bool lookDirection) {
    const int projectileID = GetSkillAttribute_Int(PROJECTILE_ID);
    Unit* owner = Owner();
    if (!owner || !JTableHelper::GetObjectActorTable(projectileID)) return;

    const Unit* target = owner->GetTargetActor();
    if (lookDirection && target) owner->Face(target->GetPosition());
    if (!info) info = CreateSkillBattleInfo();
    // Still null when the owner has no target, so a call without a record needs one. A caller that
    // passes a record can fire without a target.
    if (!info) return;

    // Changes the caller's own record. Passing the same record again would add the skill's share
    // on top of the raised attack, so use a fresh one for each firing.
    info->atk += std::trunc(ShareOf(info->atk, GetSkillAttribute_Float(DEFAULT_DAMAGE)));
    Launch(*owner, projectileID, info);
}

// NORMAL and NONE leave both positions open, to be settled from the attacker and its target when
// the shot goes off. A type outside these cases fires nothing.
void Skill::Launch(Unit& owner, int projectileID, const BattleInfoPtr& info) const {
    const int shots = GetSkillAttribute_Int(COUNT);
    switch (SKILL_PROJECTILE_TYPE{GetSkillAttribute_Int(PROJECTILE_TYPE)}) {
        case SKILL_PROJECTILE_TYPE::NONE:
        case SKILL_PROJECTILE_TYPE::NORMAL:
            return PlayerMgr::Instance().ProjectileFire(owner.ID(), projectileID, 0, std::nullopt, std::nullopt, info);
        case SKILL_PROJECTILE_TYPE::RANDOM_DROP: return DropAtRandom(owner, projectileID, shots, info);
        case SKILL_PROJECTILE_TYPE::LASER: return FireLasers(owner, projectileID, shots, info);
    }
}

void Skill::RegisteSkill() {
    InGameMgr::Instance().SkillMgr().RegisteSkill(this);
}

void Skill::RegisteSkillPassive() {
    InGameMgr::Instance().SkillMgr().RegisteSkillPassive(this);
}

void Skill::SetCoolTime() {
    startCoolTime = Time::Now();
}

bool Skill::CheckTransformed() const {
    const Unit* owner = Owner();
    return owner && owner->IsTransformed();
}

// Rebuilds the whole attribute list. Pull pushed attributes before calling this, because
// PullAttributes takes back the values that the list holds at that moment, not those that were
// pushed.
void Skill::ChangeTableInfo(const SkillTable& tableInfo) {
    const auto add = [this](SKILL_ATTRIBUTE type, double value) { dic_Attribute.emplace_back(type, value); };
    const bool isShield = tableInfo.m_nSkillType == SKILL_TYPE::SKILL_SHIELD;

    dic_Attribute.clear();
    add(DURATION_TIME, tableInfo.m_fDurationSec);
    add(DEFAULT_DAMAGE, tableInfo.m_nATK);
    add(SPLASH_RANGE, tableInfo.m_fAtkOptionRange);
    add(KNOCKBACK_DISTANCE, tableInfo.m_fAtkOptionDistance);
    add(USING_TYPE, ToInt(tableInfo.m_nTargetType));
    add(TARGET_COUNT, tableInfo.m_nTargetCount);
    add(TARGET_GROUP, tableInfo.m_nGroupTarget);
    add(CRITICAL, tableInfo.m_nCriChance);
    add(CRITICAL_DAMAGE, tableInfo.m_nCri);
    add(ATTACK_RANGE, tableInfo.m_fAtkRange);
    // The same column means health for most skills and shield strength for a shield, which
    // therefore must not also raise health.
    if (!isShield) add(HP_UP, tableInfo.m_nHp);
    add(CONDITION_HP, tableInfo.m_nConditionHPPer);
    add(HEAL_PERCENT, tableInfo.m_nHealPer);
    add(ATTACK_MOTION_SEC, tableInfo.m_fAtkMotionSec);
    add(ATK_DELAY_DOWN, tableInfo.m_nAtkSpeedDown);
    add(MOVE_SPEED_DOWN, tableInfo.m_nMoveSpeedDown);
    add(MOVE_SPEED_UP, tableInfo.m_fMoveSpeed);
    add(SKILL_RANGE, tableInfo.m_fOptionRange);
    add(MIN_ATK, tableInfo.m_nMinATK);
    add(MAX_ATK, tableInfo.m_nMaxATK);
    add(ARRIVAL_SEC, tableInfo.m_fArrivalSec);
    add(ATK_TIC_SEC, tableInfo.m_fATKTicSec);
    add(UNIT_BASE_ID, tableInfo.m_nUnitBaseIdx);
    add(COUNT, tableInfo.m_nCount);
    add(PROJECTILE_ID, tableInfo.m_nObjectActorIdx);
    add(DELAY, tableInfo.m_fdelay);
    add(PROJECTILE_TYPE, ToInt(tableInfo.m_nObjectActorType));
    // A revival skill's count is listed a second time under its own type, next to COUNT.
    if (tableInfo.m_nSkillType == SKILL_TYPE::SKILL_REVIVAL) add(REVIVAL, tableInfo.m_nCount);
    if (isShield) add(SHIELD, tableInfo.m_nHp);
}

// Gives -1 for an attribute that is not listed, while a listed zero stays 0. Test for a value
// above 0 to rule out both.
float Skill::GetSkillAttribute_Float(SKILL_ATTRIBUTE attribute) const {
    const Skill_Attribute* found = FindAttribute(attribute);
    return found ? found->GetFloatValue() : -1;
}

int Skill::GetSkillAttribute_Int(SKILL_ATTRIBUTE attribute) const {
    const Skill_Attribute* found = FindAttribute(attribute);
    return found ? found->GetIntValue() : -1;
}

// Finds the first entry of the type. The pointer goes stale when ChangeTableInfo rebuilds the
// list.
const Skill_Attribute* Skill::FindAttribute(SKILL_ATTRIBUTE attribute) const {
    const auto found = std::ranges::find(dic_Attribute, attribute, &Skill_Attribute::type);
    return found == dic_Attribute.end() ? nullptr : &*found;
}

BattleInfoPtr Skill::CreateSkillBattleInfo() const {
    Unit* target = OwnerTarget();
    // A target is found only through an owner, so Owner() needs no check of its own below.
    if (!target) return nullptr;
    BattleInfoPtr info =
        BattleMgr::CreateBattleInfo(unitID, Owner()->GetUnitInfo(), target->ID(), target->GetUnitInfo());
    if (GetSkillType() == SKILL_TYPE::SKILL_PROJECTILE) info->attackOption = eAttackOption::NONE;
    return info;
}

std::string Skill::GetSkillAnimation(int aniID) {
    const AnimationTable* row = JTableHelper::GetAnimationTable(aniID);
    return row ? row->m_szAnimID : std::string();
}

// The ids and level are set even when null is returned. In that case the skill info, attributes
// and times keep their former values.
const SkillTable* Skill::LoadRow(int unitId, int skillId, int level) {
    unitID = unitId;
    skillID = skillId;
    skillLevel = level;
    // An id of 0 or less counts as no skill and is not logged, unlike an id without a row.
    if (skillId <= 0) return nullptr;
    const SkillTable* row = JTableHelper::GetSkillTable(skillId);
    if (!row) {
        Log::Warning("Skill-Initialize_Skill : Load Fail Table Data. Skill ID = {}", skillId);
        return nullptr;
    }

    skillInfo = {
        .usingType = row->m_nSkillUseType,
        .apType = row->m_nAPSkillType,
        .skillType = row->m_nSkillType,
        .targetType = row->m_nTargetType,
        .condition = row->m_nSkillConditionType,
        .moveType = row->m_nMoveType,
        .soundID = row->m_nSoundIdx,
        .lstAniName = {GetSkillAnimation(row->m_nAniStartName), GetSkillAnimation(row->m_nAniEndName)},
        .lstEffects = {row->m_szEffectName},
    };
    ChangeTableInfo(*row);
    duration = row->m_fDurationSec;
    coolTime = static_cast<float>(row->m_nCoolTime);
    return row;
}

Unit* Skill::Owner() const {
    return PlayerMgr::Instance().GetPlayer(unitID);
}

Unit* Skill::OwnerTarget() const {
    const Unit* owner = Owner();
    return owner ? owner->GetTargetActor() : nullptr;
}

void Skill::Tell(Msg_Type msg, std::any extra) const {
    if (Owner()) EventMgr::Instance().SendMsg(unitID, unitID, msg, std::move(extra));
}

// True at most once while count is left alone: the first success raises it, and later calls return
// false however low the health is.
bool Skill::CheckHP(const Unit& unit) {
    if (count > 0 || !IsHurtEnough(unit)) return false;
    ++count;
    return true;
}

bool Skill::IsHurtEnough(const Unit& unit) const {
    // In whole numbers, so that a unit at exactly the share counts.
    return std::int64_t{unit.Health()} * kRateScale <=
           std::int64_t{unit.MaxHealth()} * GetSkillAttribute_Int(CONDITION_HP);
}

// Only values above 0 reach the unit. Each call applies them again, so pair it with one
// PullAttributes.
void Skill::PushAttributes(Unit& unit) {
    m_attributesPushed = true;
    for (const Skill_Attribute& attribute : dic_Attribute) {
        if (attribute.value > 0) unit.GetUnitInfo().SetSkillAttribute(attribute, eStatusType::SKILL, true, skillID);
    }
}

void Skill::PullAttributes(Unit& unit, std::initializer_list<SKILL_ATTRIBUTE> kept) {
    // Clears the flag as it reads it, so a second pull, or one without a push, takes nothing from
    // the unit.
    if (!std::exchange(m_attributesPushed, false)) return;
    for (const Skill_Attribute& attribute : dic_Attribute) {
        // Skips what was never pushed, and what the caller wants to leave on the unit. With the
        // flag now cleared, a later pull will not take the kept ones back either.
        if (attribute.value <= 0 || std::ranges::count(kept, attribute.type) > 0) continue;
        unit.GetUnitInfo().SetSkillAttribute(attribute, eStatusType::SKILL, false, skillID);
    }
}

}  // namespace VOzizevode
