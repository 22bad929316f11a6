/*
 * Gives a boss its own idle decision and its own steps for summoning and random movement.
 * GetNextBehavior pays at once for what it picks: mana and a cool time per unit for a summon, the
 * attack delay for a swing. A global cool time, started by skills and attacks, holds back skills
 * but neither summons nor attacks.
 */
#include "Script/units/ai/AIProc_Boss.h"

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Script/combat/skills/Skill.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/kinds/Star_Boss.h"

namespace VOzizevode {
namespace {

constexpr float kNoSkillAfterAttack = 1;
constexpr float kShortestRandomMove = 0.5F;

}  // namespace

AIProc_Boss::AIProc_Boss(Star_Boss& boss) : AIProc(boss), m_boss(boss) {}

void AIProc_Boss::UpdateIdle() {
    if (m_Unit.IsAppear()) return;
    const Behavior next = GetNextBehavior_Idle();
    if (next == Behavior::SKILL1) return ChangeAI(next, currentSkill);
    if (next == Behavior::SUMMON) return ChangeAI(next, m_summonedId);
    ChangeAI(next);
}

Behavior AIProc_Boss::GetNextBehavior() {
    if (const UnitData* candidate = SelectSummonStar(); candidate && CheckSummon(*candidate)) {
        m_summonedId = candidate->unitId;
        return Behavior::SUMMON;
    }

    // A skill that was cut short by a stun is no longer pending.
    currentSkill = nullptr;
    if (CheckGlobalCoolTime()) {
        currentSkill = GetSkill();
        // Without a skill the wait is 0, so a later frame may ask again at once. A DELAY of 2
        // started at time 10 is over when the clock is past 12.
        StartGlobalCoolTime(currentSkill ? currentSkill->GetSkillAttribute_Float(SKILL_ATTRIBUTE::DELAY) : 0);
        if (currentSkill) return Behavior::SKILL1;
    }

    if (!TryStartAttack()) return Behavior::IDLE;
    StartGlobalCoolTime(kNoSkillAfterAttack);
    return Behavior::ATTACK;
}

const UnitData* AIProc_Boss::SelectSummonStar() const {
    // One unit is drawn for each decision; if CheckSummon refuses it, no other is tried until the
    // next one. The pointer leads into the deck itself, so it must be used before the deck
    // changes.
    const std::vector<UnitData>& deck = m_boss.SummonDeck();
    return deck.empty() ? nullptr : &deck[Random().Range(0, static_cast<int>(deck.size()))];
}

bool AIProc_Boss::CheckSummon(const UnitData& candidate) {
    // A unit not summoned before gets an entry of 0, so with a cool time of 5 its first summon
    // waits until the clock is past 5.
    float& lastSummon = dic_summonCoolTime[candidate.unitId];
    if (Time::Now() - lastSummon <= static_cast<float>(candidate.summonCoolTime)) return false;
    // Paying comes after the cool time test, so a unit that is still cooling down costs no mana.
    if (!InGameMgr::Instance().ConsumeMana(m_Unit.TeamType(), candidate.summonCost)) return false;
    lastSummon = Time::Now();
    return true;
}

bool AIProc_Boss::CheckGlobalCoolTime() const {
    return Time::Now() - globalCoolTime > bossGlobalCoolTime;
}

void AIProc_Boss::StartGlobalCoolTime(float seconds) {
    bossGlobalCoolTime = seconds;
    globalCoolTime = Time::Now();
}

bool AIProc_Boss::UsingAction() {
    if (m_Unit.CheckAttack()) return m_Unit.GetTarget() != nullptr;
    currentSkill = GetSkill();
    return currentSkill;
}

void AIProc_Boss::UpdateSummon() {
    if (m_summonedId != 0 && !m_Unit.IsIdle()) return;
    m_summonedId = 0;
    ChangeAI(Behavior::IDLE);
}

void AIProc_Boss::UpdateRandomMove() {
    delayMoveTime += Time::Delta();
    if (delayMoveTime < kShortestRandomMove) return;
    m_Unit.UpdateMovePath();
    // UsingAction may ask for a skill, so it runs only when the target is still there and the path
    // has not ended.
    if (!m_Unit.GetTargetActor() || m_Unit.HasReachedEndOfPath() || (UsingAction() && CheckGlobalCoolTime())) {
        ChangeAI(Behavior::IDLE);
    }
}

}  // namespace VOzizevode
