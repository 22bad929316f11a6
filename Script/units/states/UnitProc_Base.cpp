/*
 * Drives a unit through its states and settles what happens when its health runs out. An action id
 * is turned into a shared state object by `findMatchState`, and the state machine then leaves the
 * old state and enters the new one. `OnUpdate` runs the states before it looks after the clip, so
 * the clip follows an action that a state has just chosen. `OnLateUpdate` checks the health and
 * answers with a revival or with a message from the unit to itself, and does not change the state
 * directly.
 */
#include "Script/units/states/UnitProc_Base.h"

#include "Engine/core/Time.h"
#include "Engine/physics/CharacterController.h"
#include "Script/combat/skills/Skill.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/Nexus.h"
#include "Script/units/states/BasicStates.h"
#include "Script/units/states/SkillStates.h"

namespace VOzizevode {
namespace {

using namespace UnitStates;

/// Spends one of the avatar's own revivals on itself or on a nexus of the player.
bool TryAutoRevival(const Unit& unit) {
    if (unit.TeamType() != eTeamType::PLAYER || !(unit.IsAvatar() || unit.IsCenter())) return false;
    Unit* avatar = PlayerMgr::Instance().GetFistPlayer();
    // The count is the avatar's even when the unit to be saved is a nexus. Reading the whole
    // CURRENT layer adds up grants from several sources.
    if (!avatar || avatar->GetStatus().GetStat_Int(eStatusType::CURRENT, eStatAttr::AUTO_REVIVAL_COUNT) < 1)
        return false;
    PlayerMgr::Instance().AvatarRevival();
    // The spent revival is booked under source 0, beside the grants: a grant of 2 under ability 7
    // and -1 under source 0 leave a sum of 1.
    avatar->GetStatus().AddStat(eStatusType::CURRENT, eStatAttr::AUTO_REVIVAL_COUNT, -1, 0);
    return true;
}

void TellItself(const Unit& unit, Msg_Type msg) {
    EventMgr::Instance().SendMsg(unit.ID(), unit.ID(), msg);
}

// Ends the battle as failed and then lets every nexus that the player still has die with the
// avatar.
void LoseBattle() {
    InGameMgr::Instance().BattleEnd(eStageResult::FAIL);
    PlayerMgr& players = PlayerMgr::Instance();
    for (const Nexus* nexus : players.GetAliveNexus(eTeamType::PLAYER)) players.DieVarur(nexus->ID());
}

}  // namespace

UnitProc_Base::UnitProc_Base(Unit& owner) : m_Unit(&owner) {
    // Stored without `Enter`, so that both channels hold a real state before the first action
    // arrives.
    m_FSM.SetCurrentState(&Instance<NullState>());
    m_FSM.SetGlobalState(&Instance<NullState>());
}

void UnitProc_Base::Terminate() {
    // Set before the states leave, because their `Exit` can ask `IsTerminating` and must already
    // get true.
    m_terminating = true;
    SetActionID(ActionID::ACTION_NONE, {});
    SetGlovalActionID(ActionID::ACTION_NONE, {});
}

void UnitProc_Base::SetActionID(ActionID id, const std::any& obj) {
    const UnitState* state = &findMatchState(id);
    // States are shared instances, so comparing addresses is enough. Asking again for the running
    // action neither restarts it nor delivers `obj`. While a state is in its `Exit` the channel is
    // empty, so a request made there passes this test.
    if (state != m_FSM.GetCurrentState()) m_FSM.ChangeState(state, obj);
}

void UnitProc_Base::SetGlovalActionID(ActionID id, const std::any& obj) {
    const UnitState* state = &findMatchState(id);
    if (state != m_FSM.GetGlobalState()) m_FSM.ChangeGlobalState(state, obj);
}

const UnitState& UnitProc_Base::findMatchState(ActionID id) {
    using enum ActionID;
    // Several ids can belong to the idle category, so it is tested as a group before the switch
    // compares single ids.
    if (UnitDefine::IsEqualActionCategory(id, ACTION_IDLE)) return Instance<Idle>();
    switch (id) {
        case ACTION_MOVE: return Instance<MoveFront>();
        case ACTION_RANDOM_MOVE: return Instance<RandomMove>();
        case ACTION_ATTACK: return Instance<Attack>();
        case ACTION_DIE: return Instance<Die>();
        case ACTION_HIT: return Instance<Hit>();
        case ACTION_APPEAR: return Instance<Appear>();
        case ACTION_RUSH: return Instance<Rush>();
        case ACTION_RUSH_ATTACK: return Instance<RushAttack>();
        case ACTION_RECALL: return Instance<Recall>();
        case ACTION_RECALL_END: return Instance<RecallEnd>();
        case ACTION_STUN: return Instance<Stun>();
        case ACTION_SHAKE: return Instance<Shake>();
        case ACTION_SKILL1: return Instance<SkillState>();
        case ACTION_SKILL_BERSERKER: return Instance<Skill_Berserker>();
        case ACTION_SKILL_SELFBOMB: return Instance<Skill_SelfBomb>();
        case ACTION_SKILL_BLITZ: return Instance<Skill_Blitz>();
        case ACTION_SKILL_TRANSFORM: return Instance<Skill_Transform>();
        case ACTION_SKILL_CROUCH: return Instance<Skill_Crouch>();
        case ACTION_SKILL_PROVOKE: return Instance<Skill_Provoke>();
        case ACTION_SKILL_ONEMOTION_ATTACK: return Instance<Skill_OneMotion_Attack>();
        case ACTION_SKILL_STURN: return Instance<Skill_Sturn>();
        case ACTION_SKILL_SLOW: return Instance<Skill_Slow>();
        case ACTION_SKILL_JUMPATTACK: return Instance<Skill_JumpAttack>();
        case ACTION_SKILL_SHIELD: return Instance<Skill_Shield>();
        case ACTION_SKILL_WHEELWIND: return Instance<Skill_Wheelwind>();
        case ACTION_SKILL_REVIVAL: return Instance<Skill_Revival>();
        case ACTION_SKILL_READY: return Instance<Skill_Ready>();
        case ACTION_SKILL_EXCUTE: return Instance<Skill_Excute>();
        case ACTION_SKILL_BREATH: return Instance<Skill_Breath>();
        case ACTION_SKILL_BUFF: return Instance<UnitStates::Skill_Buff>();
        // An action without a case still changes the state: the running one is left and nothing
        // takes its place.
        default: return Instance<NullState>();
    }
}

void UnitProc_Base::OnUpdate() {
    m_FSM.Update();
    DoUpdateAnimation();
}

/// Starts the action's clip again whenever it has stopped and no state has moved on.
void UnitProc_Base::DoUpdateAnimation() const {
    PlayGlobalClip(*m_Unit);
    if (const AnimationTable* row = m_Unit->GetAnimTableFromActionID(false)) {
        m_Unit->ChangeAnimation(row->m_szAnimID, false, row->m_fFadeLength);
    }
}

void UnitProc_Base::OnLateUpdate() {
    Unit& unit = *m_Unit;
    // The order matters, since `TryAutoRevival` spends a revival as it answers. It is reached only
    // for a unit without health while the battle is in play.
    if (unit.Health() > 0 || !InGameMgr::Instance().IsPlay() || TryAutoRevival(unit) || unit.IsDead()) return;
    if (unit.IsTransformed()) return TellItself(unit, Msg_Type::UNIT_DIE);
    if (unit.GetSkill(SKILL_TYPE::SKILL_TRANSFORM)) return;  // that skill takes over

    // With a maximum of 1, the first loss of health finds 0 < 1 and revives; the second finds 1 <
    // 1 false, leaves this null and goes on to the death below. The same happens when the unit
    // lacks the skill.
    Skill* revival =
        unit.m_nRevivalCount < unit.m_nMaxRevivalCount ? unit.GetSkill(SKILL_TYPE::SKILL_REVIVAL) : nullptr;
    if (revival) {
        ++unit.m_nRevivalCount;
        revival->ApplyStatus();
        return TellItself(unit, Msg_Type::UNIT_SKILL_REVIVAL);
    }
    TellItself(unit, Msg_Type::UNIT_DIE);
    // Reached only when no revival applied, so the battle is not lost while the avatar can still
    // come back.
    if (unit.IsAvatar()) LoseBattle();
}

void UnitProc_Base::UpdateRotation() const {
    if (const Unit* target = m_Unit->GetTargetActor()) m_Unit->Face(target->GetPosition());
}

void UnitProc_Base::UpdateVelocity() const {
    CharacterController* controller = m_Unit->GetCharacterController();
    if (!controller || !m_Unit->GetTargetActor()) return;
    // Turning comes first because the step below follows `Forward`.
    UpdateRotation();
    // Scaled by the frame time to keep the pace independent of the frame rate: speed 3 over 0.02
    // seconds is a step of 0.06.
    controller->Move(m_Unit->Forward() * m_Unit->Speed(eStatAttr::MOVE_SPEED) * Time::Delta());
}

}  // namespace VOzizevode
