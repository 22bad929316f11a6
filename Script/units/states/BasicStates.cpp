/*
 * Carries out walking, attacking, dying and summoning as states that hold no data of their own, so
 * whatever must last is kept in the unit or in the run. Entry starts the clip and its side
 * effects, execution waits for an end, and exit undoes what entry switched. A death is reported to
 * the run on entry, while the unit leaves the roster on exit; a summon passes through two states
 * in turn.
 */
#include "Script/units/states/BasicStates.h"

#include "Script/framework/messages/EventMgr.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode::UnitStates {
namespace {

using enum ActionID;

void DropLoot(const Unit& unit) {
    InGameMgr& run = InGameMgr::Instance();
    if (unit.GetUnitInfo().CHARACTER_TYPE == CHARACTER_TYPE::BIG_BOMBER) {
        // A big bomber pays out only if the first attack event is on and the stage limit has not
        // been reached; other units skip this test.
        const bool inTime = run.isFirstAttack_Event && !run.GetStageLimit();
        if (!inTime) return;
        run.isStrikeBomberKill = true;
    }
    run.SetDropObject(unit.ID(), unit.GetPosition());
}

void ReportDeath(const Unit& unit) {
    InGameMgr& run = InGameMgr::Instance();
    const CHARACTER_TYPE type = unit.GetUnitInfo().CHARACTER_TYPE;
    // These deaths set one of two flags: the last floor counts as the final clear, a lower one as
    // a boss kill.
    if (unit.IsBoss() || type == CHARACTER_TYPE::GOLD_STONE || type == CHARACTER_TYPE::BIG_BOMBER) {
        (WorldMgr::Instance().IsLastFloor() ? run.isLastStageClear : run.isBossKill) = true;
    }
    run.CalcEnemyCount();
    run.CalcMyNexusCount();
}

}  // namespace

void Idle::OnEnter(Unit& unit, const std::any&) const {
    const UnitInfo& info = unit.GetUnitInfo();
    if (unit.IsAvatar() && (info.hori != 0 || info.vert != 0)) {
        // Sends the unit a message to itself instead of setting the action here.
        EventMgr::Instance().SendMsg(unit.ID(), unit.ID(), Msg_Type::UNIT_MOVE);
    }
}

void MoveFront::OnEnter(Unit& unit, const std::any&) const {
    Chase(unit);
}

void MoveFront::OnExecute(Unit& unit) const {
    unit.CalcVelocity();
    KeepChasing(unit);
}

void MoveFront::OnExit(Unit& unit) const {
    StopChasing(unit);
}

void RandomMove::OnEnter(Unit& unit, const std::any&) const {
    unit.SetAutoMove(true);
    unit.SetRandomMovePosition();
    // The clip is looked up under ACTION_MOVE, not under the current action, and its end also ends
    // the walk. OnExecute must therefore ask for the same clip.
    unit.ChangeGlobalAnimation(unit.GetAnimIDFromActionID(ACTION_MOVE), false, 0);
}

void RandomMove::OnExecute(Unit& unit) const {
    unit.CalcVelocity();
    if (unit.IsAnimationEnd(unit.GetAnimIDFromActionID(ACTION_MOVE))) ToIdle(unit);
}

void RandomMove::OnExit(Unit& unit) const {
    unit.ClearMove();
    unit.SetAutoMove(false);
}

void Appear::OnEnter(Unit& unit, const std::any&) const {
    PlayGlobalClip(unit);
    unit.PlaySound(eUnitSoundType::APPEAR);
}

void Attack::OnEnter(Unit& unit, const std::any&) const {
    const Unit* target = unit.GetTargetActor();
    // Without a target the settings below are left alone; OnExit puts the normal values back in
    // any case.
    if (!target) return ToIdle(unit);
    PlayGlobalClip(unit);
    unit.SetPathSearch(false);
    unit.SetPathRotation(false);
    // The stat changes the speed of the attack clip itself, so OnExit has to set it back to 1.
    unit.SetAnimationSpeed(unit.GetAnimIDFromActionID(ACTION_ATTACK), unit.Speed(eStatAttr::ATK_MOTION_SPEED));
    unit.Face(target->GetPosition());
}

void Attack::OnExecute(Unit& unit) const {
    if (unit.IsAnimationEnd(unit.GetAnimIDFromActionID(ACTION_ATTACK))) Finish(unit);
}

void Attack::OnExit(Unit& unit) const {
    unit.SetPathSearch(true);
    unit.SetPathRotation(true);
    unit.SetAnimationSpeed(unit.GetAnimIDFromActionID(ACTION_ATTACK), 1);
}

void Die::OnEnter(Unit& unit, const std::any&) const {
    unit.ClearTarget();
    unit.MoveableSetting(false);
    // Health goes to 0 before it is reported, so that the report shows the dead unit.
    unit.SetHealth(0);
    unit.ReportHealth();
    unit.PlaySound(eUnitSoundType::DIE);
    unit.ClearCondition();
    if (unit.GetUnitInfo().CHARACTER_TYPE == CHARACTER_TYPE::GOLD_STONE) {
        InGameMgr::Instance().CurGoldStoneHP = unit.GetStatus().GetSumCurStat_Int(eStatAttr::HP);
        InGameMgr::Instance().MaxGoldStoneHP = unit.GetStatus().GetSumCurStat_Int(eStatAttr::MAX_HP);
        // A gold stone does not wait for a death clip, but its loot and its report still follow
        // below.
        unit.SetGlobalActionID(ACTION_NONE);
    }
    DropLoot(unit);
    ReportDeath(unit);
    PlayGlobalClip(unit);
}

void Die::OnExecute(Unit& unit) const {
    // Goes to ACTION_NONE, not idle: a dead unit must not take up its everyday actions again.
    if (HasGlobalClipEnded(unit)) Finish(unit, ACTION_NONE);
}

void Die::OnExit(Unit& unit) const {
    // Without an animation row for dying, Die is called here, before the removal is requested.
    if (!unit.GetAnimTableFromActionID(ACTION_DIE)) unit.Die();
    if (unit.IsCenter()) return PlayerMgr::Instance().RemoveCenter(unit.ID(), PlayerMgr::kRemovalDelay);
    PlayerMgr::Instance().RemoveStar(unit.ID(), PlayerMgr::kRemovalDelay);
}

void Recall::OnEnter(Unit& unit, const std::any& obj) const {
    // The id is stored in the unit, because it has to outlast this state until the summon is
    // finished.
    unit.GetUnitInfo().SUMMON_SERVANT_IDX = Param<int>(obj);
    PlayGlobalClip(unit);
    EffectMgr::Instance().LoadEffect(Fx::kSummonSign, unit.GetPosition(), true, EffectMgr::kMeasured,
                                     EffectLoopType::NONE);
    unit.PlaySound(eUnitSoundType::RECALL);
}

void Recall::OnExecute(Unit& unit) const {
    if (HasGlobalClipEnded(unit)) Finish(unit, ACTION_RECALL_END);
}

// Overrides Exit rather than OnExit, because the unit alone does not tell whether its owner is
// terminating.
void RecallEnd::Exit(UnitProc_Base& owner) const {
    // A summoner that is cleared off the field must not leave units behind.
    if (!owner.IsTerminating()) owner.GetUnit().FinishRecall();
}

}  // namespace VOzizevode::UnitStates
