// A unit's target, the landing of its attacks, and its skill slots.

#include "Script/units/Unit.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Script/combat/BattleMgr.h"
#include "Script/combat/skills/Skill.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/PlayerMgr.h"

namespace VOzizevode {
namespace {

// Keeps a unit's target, lands its blows, and links its skill slots to `SkillMgr`. `m_skillIndex`
// holds the manager's key for each slot, and `currentSkillIndex` is the slot in use, or
// `kNoSkill`. `CreateSkills` must fill the keys before `SetSkill` can choose one. While a slot is
// in use, `Attack` hands the blow to that skill; otherwise the unit strikes or fires by its attack
// type. `Skill_End` and the reset methods free the slot again.
constexpr float kSkillFade = 0.1F;

SkillMgr& Skills() {
    return InGameMgr::Instance().SkillMgr();
}

}  // namespace

void Unit::SetAutoTarget(Unit* target) {
    // Null is ignored, so a search that finds nobody leaves the old target in place; `ClearTarget`
    // is the way to drop it.
    if (target) m_autotarget = target;
}

void Unit::ClearTarget() {
    m_autotarget = nullptr;
    SetAutoMove(false);
    ClearAISetterTarget();
}

float Unit::GetTargetDistance() const {
    return m_autotarget ? PlayerMgr::GetDistance(*this, *m_autotarget) : kOutOfReach;
}

void Unit::UpdateAutoTarget() {
    if (IsDead() || IsStun()) return;
    // A lost target is only dropped here; the search for another waits for the next call.
    if (m_autotarget && (m_autotarget->IsDead() || m_autotarget->GetInvincibility())) return ClearTarget();
    // A target within attack distance is kept even if a nearer opponent turns up, so the unit does
    // not waver between the two.
    if (!CheckAttackDistance()) SetAutoTarget(PlayerMgr::Instance().FindTargetObject(*this));
}

bool Unit::UpdateAttackDelay() {
    attackDelay += Time::Delta();
    return CheckAttack();
}

void Unit::Attack() {
    if (currentSkillIndex != kNoSkill) return Skills().SkillAttack(CurrentSkillKey());
    m_unitInfo.ATK_TYPE == eAttackType::SHORT_ATTACK ? NormalAttack() : Fire();
}

void Unit::NormalAttack() {
    // Checked again as the blow lands, because the target may have died or moved off since the
    // swing began. The first test also covers a null target, which the next line relies on.
    if (PlayerMgr::CheckTargetIsDead(m_autotarget) || !CheckAttackDistance()) return;
    if (BattleMgr::Attack(*this, *m_autotarget) != eAttackResult::AVOID) PlayWeaponSound();
}

void Unit::Fire() {
    PlayerMgr::Instance().ProjectileFire(ID(), m_unitInfo.PROJECTILETYPE);
}

BattleInfoPtr Unit::GetBattleInfo() const {
    // Takes the stats as they are now, so later changes to the attacker do not alter this record.
    // Without a target the defender is -1.
    return std::make_shared<BattleInfo>(BattleInfo{.attackerID = ID(),
                                                   .defenderID = m_autotarget ? m_autotarget->ID() : -1,
                                                   .atk = Stat(eStatAttr::ATK),
                                                   .cri = Stat(eStatAttr::CRI),
                                                   .criChance = Stat(eStatAttr::CRICHANCE)});
}

void Unit::CreateSkills(std::initializer_list<SKILL_TYPE> waiting) {
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        m_skillIndex[slot] = Skills().CreateSkill(*this, m_unitInfo.GetSkillID(slot), 1);
    }
    for (const int key : m_skillIndex) {
        Skill* skill = Skills().GetSkill(key);
        if (!skill || skill->GetAPType() != SKILL_AP_TYPE::PASSIVE) continue;
        // Passive skills take effect as soon as they are made, except for the types in `waiting`,
        // which are left for the caller to start.
        if (std::ranges::count(waiting, skill->GetSkillType()) == 0) skill->ApplyStatus();
    }
}

/// A new body gets plain copies of the clips, without the events on which its skills land.
void Unit::PrepareSkillClips() const {
    for (const int key : m_skillIndex) {
        if (const Skill* skill = Skills().GetSkill(key)) skill->PrepareClips();
    }
}

void Unit::SetSkill(int skillID) {
    ClearAISetterTarget();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        if (m_unitInfo.GetSkillID(slot) == skillID) currentSkillIndex = slot;
    }
    const ActionID action = Skills().GetActiveSkillActionID(CurrentSkillKey());
    if (action > ActionID::ACTION_NONE) return SetGlobalActionID(action);

    // It has no such skill, or one that no state plays.
    Log::Warning("AAAAA");
    // Frees the slot, so that the next `Attack` is a plain one.
    currentSkillIndex = kNoSkill;
    SetGlobalActionID(ActionID::ACTION_IDLE);
}

int Unit::CurrentSkillKey() const {
    // `kNoKey` stands for no skill in use, and callers pass it on to the manager without a test of
    // their own.
    return currentSkillIndex == kNoSkill ? SkillMgr::kNoKey : m_skillIndex.at(currentSkillIndex);
}

Skill* Unit::GetSkill() const {
    return Skills().GetSkill(CurrentSkillKey());
}

Skill* Unit::GetSkill(SKILL_TYPE type) const {
    return Skills().GetSkill(m_skillIndex, type);
}

void Unit::Skill_Attack(SKILL_TYPE type) const {
    if (Skill* skill = GetSkill(type)) skill->Attack();
}

void Unit::Skill_Start() const {
    Skills().StartSkill(CurrentSkillKey());
}

void Unit::Skill_End() {
    // The key is found through `currentSkillIndex`, so the skill must be ended before the slot is
    // freed.
    Skills().EndSkill(CurrentSkillKey());
    currentSkillIndex = kNoSkill;
}

void Unit::Skill_End(SKILL_TYPE type) const {
    // Ends the skill of that type whichever slot is in use, and leaves `currentSkillIndex` alone.
    // `TakeDamage` drops a broken shield this way.
    if (Skill* skill = GetSkill(type)) skill->Destroy();
}

void Unit::ResetSkillIndex(bool resetAttackDelay) {
    currentSkillIndex = kNoSkill;
    if (resetAttackDelay) attackDelay = 0;
}

void Unit::ResetAllskillIndex() {
    // Only forgets the keys; the skills themselves are not ended here.
    m_skillIndex.fill(SkillMgr::kNoKey);
    ResetSkillIndex(true);
}

bool Unit::ChangeSkillAnimation(SKILL_TYPE type, int skillIndex) {
    return PlaySkillClip(GetSkill(type), skillIndex);
}

bool Unit::ChangeSkillAnimation(int skillIndex) {
    return PlaySkillClip(GetSkill(), skillIndex);
}

bool Unit::PlaySkillClip(const Skill* skill, int skillIndex) {
    if (!skill || skill->GetAnimationName(skillIndex).empty()) return false;
    // From its start, also when the same clip has just begun as the lead-in of the skill action.
    ChangeAnimation(skill->GetAnimationName(skillIndex), true, kSkillFade);
    return true;
}

bool Unit::EndSkillAnimation(SKILL_TYPE type, int skillIndex) const {
    const Skill* skill = GetSkill(type);
    // False also when the skill or its clip is missing, so false does not prove that a clip is
    // still playing.
    return skill && !skill->GetAnimationName(skillIndex).empty() && IsAnimationEnd(skill->GetAnimationName(skillIndex));
}

void Unit::ProjectileFire_Skill() const {
    if (Skill* skill = GetSkill()) skill->Skill_ProjectileFire(nullptr, false);
}

}  // namespace VOzizevode
