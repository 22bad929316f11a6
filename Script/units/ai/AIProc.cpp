/*
 * Runs a small state machine for one unit. Update refreshes the target while the unit is free,
 * then runs the step that m_AiProc names. The idle step picks the next behaviour, and steps such
 * as attack and stun wait for their condition and go back to IDLE. ChangeAI switches the behaviour
 * and the unit's action together, so the two stay in step.
 */
#include "Script/units/ai/AIProc.h"

#include "Engine/core/Log.h"
#include "Script/combat/skills/Skill.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

// Without a row both target filters stay 0. ChangeAI already gives the unit an action here, so the
// unit must be far enough built to take one.
AIProc::AIProc(Unit& unit) : m_Unit(unit) {
    if (const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unit.TableID())) {
        findTargetID = row->m_nFirstTarget;
        findTargetGroupId = row->m_nGroupTarget;
    }
    ChangeAI(Behavior::IDLE);
}

ActionID AIProc::GetBehaviorToActionID(Behavior state) {
    using enum ActionID;
    switch (state) {
        case Behavior::IDLE: return ACTION_IDLE;
        case Behavior::MOVE: return ACTION_MOVE;
        case Behavior::RANDOM_MOVE: return ACTION_RANDOM_MOVE;
        case Behavior::ATTACK: return ACTION_ATTACK;
        case Behavior::HIT: return ACTION_HIT;
        case Behavior::DIE: return ACTION_DIE;
        case Behavior::STUN: return ACTION_STUN;
        case Behavior::SUMMON: return ACTION_RECALL;
        case Behavior::REVIVAL: return ACTION_SKILL_REVIVAL;
        case Behavior::SKILL1: return ACTION_SKILL1;
        default: return ACTION_NONE;
    }
}

void AIProc::ChangeAI(Behavior state, const std::any& obj) {
    if (state == Behavior::HIT) return;
    // Both fields change here, whereas ChangeAIOnlyUpdater moves only m_AiProc. After that call
    // CurrentBehavior still names the last behaviour set here.
    m_AiProc = currentBehavior = state;
    const ActionID action = GetBehaviorToActionID(state);
    if (action != ActionID::ACTION_NONE) m_Unit.SetGlobalActionID(action, obj);
}

void AIProc::Update() {
    // A bomb that has been lit decides nothing more.
    const bool isLit = m_Unit.GetGlobalActionID() == ActionID::ACTION_SKILL_SELFBOMB;
    if (m_AiProc == Behavior::NONE || m_Unit.IsDead() || m_Unit.IsTransformed() || isLit) return;
    // The search comes before the step, so that the step can decide on its result in the same
    // frame. A unit that is busy, in a swing for instance, is not given a new target here.
    if (m_Unit.IsIdleOrApproaching()) UpdateAutoTarget();

    switch (m_AiProc) {
        case Behavior::IDLE: return UpdateIdle();
        case Behavior::MOVE: return UpdateMove();
        case Behavior::RANDOM_MOVE: return UpdateRandomMove();
        case Behavior::SUMMON: return UpdateSummon();
        case Behavior::ATTACK: return UpdateAttack();
        case Behavior::STUN: return UpdateStun();
        // ChangeAI refuses HIT, so this step runs only after ChangeAIOnlyUpdater has set it.
        case Behavior::HIT: return UpdateHit();
        case Behavior::REVIVAL: return UpdateRevival();
        case Behavior::SKILL1: return UpdateSkill();
        default: return;
    }
}

void AIProc::UpdateAttack() {
    IdleWhen(m_Unit.IsIdle());
}

void AIProc::UpdateStun() {
    IdleWhen(m_Unit.IsIdle());
}

void AIProc::UpdateHit() {
    IdleWhen(m_Unit.IsIdleOrApproaching());
}

void AIProc::UpdateRevival() {
    // Revival is over when the invincibility ends, whether or not the unit is idle.
    IdleWhen(!m_Unit.GetInvincibility());
}

void AIProc::UpdateSkill() {
    if (!m_Unit.IsIdle()) return;
    currentSkill = nullptr;
    ChangeAI(Behavior::IDLE);
}

Skill* AIProc::GetSkill() const {
    return InGameMgr::Instance().SkillMgr().GetSkill(m_Unit.m_skillIndex, m_Unit);
}

void AIProc::IdleWhen(bool done) {
    if (done) ChangeAI(Behavior::IDLE);
}

void AIProc::UpdateAutoTarget() const {
    const PlayerMgr& players = PlayerMgr::Instance();
    switch (InGameMgr::Instance().stageMode) {
        case eStageGameMode::COMMON:
        case eStageGameMode::GOLD_STONE:
        case eStageGameMode::BIG_BOMBER:
            return m_Unit.SetAutoTarget(players.FindTargetObjectToCommonMode(m_Unit, findTargetID, findTargetGroupId));
        case eStageGameMode::NEXUS:
            return m_Unit.SetAutoTarget(players.FindTargetObjectToNexusMode(m_Unit, m_Unit.Stat(eStatAttr::SIGHT),
                                                                            findTargetID, findTargetGroupId));
    }
    // A mode that the table does not know keeps the target that the unit has.
}

void AIProc::UpdateIdle() {
    const Behavior next = GetNextBehavior_Idle();
    if (next == Behavior::SKILL1) return ChangeAI(next, currentSkill);
    // NONE leaves the unit alone, so its idle action is not set anew each frame.
    if (next != Behavior::NONE) ChangeAI(next);
}

Behavior AIProc::GetNextBehavior_Idle() {
    const Unit* target = m_Unit.GetTargetActor();
    if (m_Unit.IsAppear() || !target) return Behavior::NONE;
    if (target->GetInvincibility()) {
        m_Unit.ClearTarget();
        Log::Warning("Reset Target");
        return Behavior::NONE;
    }

    currentSkill = GetSkill();
    if (currentSkill) return Behavior::SKILL1;

    const float range = m_Unit.Stat(eStatAttr::RANGE);
    // Walking starts at a distance equal to the range or above, and UpdateMove ends it strictly
    // below, so the two tests meet without a gap: with a range of 3, a unit at 3 walks and one at
    // 2.9 stops.
    if (m_Unit.GetTargetDistance() >= range) {
        moveStopDistance = range;
        return Behavior::MOVE;
    }
    return TryStartAttack() ? Behavior::ATTACK : Behavior::NONE;
}

bool AIProc::TryStartAttack() {
    // Both checks come before the delay is reset, so a refused attempt costs nothing. After true
    // the delay has been restarted, and the caller has to go on to ATTACK.
    if (!m_Unit.CheckAttack() || !m_Unit.CheckAttackDistance()) return false;
    m_Unit.ResetAttckDelay();
    m_Unit.ClearAISetterTarget();
    return true;
}

void AIProc::UpdateMove() {
    if (!m_Unit.GetTargetActor()) return ChangeAI(Behavior::IDLE);
    // The std::any has to hold a Ref<Skill>, as it does when UpdateIdle passes currentSkill. A
    // bare pointer would be stored as a different type, and an any_cast to Ref<Skill> would fail.
    if (Skill* skill = GetSkill()) return ChangeAI(Behavior::SKILL1, Ref<Skill>(skill));
    IdleWhen(m_Unit.IsIdle() || m_Unit.GetTargetDistance() < moveStopDistance);
}

void AIProc::SetHit(const DamageInfo& info) const {
    // Behaviour and action stay as they are, and a summon is silent even on a critical hit.
    if (!m_Unit.IsSummon() && info.damageType == eDamageType::CRITICAL) m_Unit.PlaySound(eUnitSoundType::HIT);
}

void AIProc::SetMovePosition(Vec3 destination) const {
    m_Unit.ClearAISetterTarget();
    m_Unit.SetMoveDestination(destination, {});
}

}  // namespace VOzizevode
