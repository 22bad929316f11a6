/*
 * Steps a unit through its skills: entry starts clip, effect and sound, execution waits for the
 * clip, a duration or a lost target, and exit cleans up. A skill is reached either through the
 * unit's current slot or by its type, and the second way still works after the slot is freed. A
 * missing clip sends most of these states to idle at once, some of them after dealing the hit
 * directly. Skills that span two states keep slot and stats across the change, and the last state
 * releases them.
 */
#include "Script/units/states/SkillStates.h"

#include "Script/combat/skills/Skill_Active.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode::UnitStates {
namespace {

using enum ActionID;
using enum SKILL_TYPE;

constexpr int kStartClip = 0;
constexpr int kEndClip = 1;
constexpr float kGestureFade = 0.1F;
/// The edge distance at which a rush strikes.
constexpr float kRushReach = 1.5F;

/// The next normal attack then waits its full delay.
void FreeSlot(Unit& unit) {
    unit.ResetSkillIndex(true);
}

/// Frees the slot, and has the skill give the unit its body and speed back.
void EndSkill(Unit& unit) {
    // Fetch the skill before the slot is freed, since GetSkill without a type goes by that slot.
    Skill* skill = unit.GetSkill();
    FreeSlot(unit);
    if (skill) skill->ResetSkill();
}

void EndRush(Unit& unit) {
    // Takes back the stats that Rush applied on entry; this too needs the slot still filled.
    if (Skill* skill = unit.GetSkill()) skill->ReleaseStatus();
    EndSkill(unit);
}

/// True also without a skill or a clip, so that no state waits for what cannot come.
bool HasClipEnded(const Unit& unit, const Skill* skill, int clip) {
    return !skill || unit.IsAnimationEnd(skill->GetAnimationName(clip));
}

void FinishAfterClip(Unit& unit, const Skill* skill) {
    if (HasClipEnded(unit, skill, kStartClip)) Finish(unit);
}

/// What a whirlwind and a revival have in common at their end.
void ResumeFighting(Unit& unit) {
    unit.SetCanMoveable(true);
    unit.AIResetIdle();
    unit.SetAutoMove(false);
    unit.SetInvincibility(false);
    unit.ReportHealth();
}

}  // namespace

void SkillState::OnEnter(Unit& unit, const std::any& obj) const {
    PlayGlobalClip(unit);
    // With an empty argument or a dead reference no skill is set, and the state runs on as a plain
    // clip state until its clip ends.
    if (const Skill* skill = obj.has_value() ? Param<Ref<Skill>>(obj).Get() : nullptr) unit.SetSkill(skill->skillID);
}

void Skill_Ready::OnEnter(Unit& unit, const std::any&) const {
    // Success is taken to mean that the slot holds a skill, which is why the next line uses it
    // unchecked.
    if (!unit.ChangeSkillAnimation(kStartClip)) return ToIdle(unit);
    unit.GetSkill()->SkillSetting();
}

void Skill_Ready::OnExecute(Unit& unit) const {
    if (HasClipEnded(unit, unit.GetSkill(), kStartClip)) Finish(unit, ACTION_SKILL_EXCUTE);
}

void Skill_Ready::OnExit(Unit& unit) const {
    // On the way to the second clip the skill is still in use, so the slot stays taken. Any other
    // next action is an interruption, and the skill must be ended here.
    if (unit.GetGlobalActionID() != ACTION_SKILL_EXCUTE) EndSkill(unit);
}

void Skill_Excute::OnEnter(Unit& unit, const std::any&) const {
    if (!unit.ChangeSkillAnimation(kEndClip)) return ToIdle(unit);
    unit.GetSkill()->PlaySound();
}

void Skill_Excute::OnExecute(Unit& unit) const {
    Skill* skill = unit.GetSkill();
    if (skill) skill->UpdateMove();
    if (HasClipEnded(unit, skill, kEndClip)) Finish(unit);
}

void Skill_Excute::OnExit(Unit& unit) const {
    EndSkill(unit);
}

void Skill_OneMotion_Attack::OnEnter(Unit& unit, const std::any&) const {
    Skill* skill = unit.GetSkill();
    // The state is not left here; the first OnExecute finishes it, because HasClipEnded is true
    // without a skill.
    if (!skill) return;
    // The cool time starts on entry, so an interrupted skill has to wait for it as well.
    skill->SetCoolTime();
    if (unit.ChangeSkillAnimation(kStartClip)) {
        skill->SkillSetting();
        return skill->PlaySound();
    }
    // Without a clip there is no event to land the hit and no later update to move the unit, so
    // attack, setup and one step of movement all happen now.
    skill->Attack();
    skill->SkillSetting();
    skill->UpdateMove();
    ToIdle(unit);
}

void Skill_OneMotion_Attack::OnExecute(Unit& unit) const {
    Skill* skill = unit.GetSkill();
    if (skill) skill->UpdateMove();
    // A null skill makes the first test true, so SkillUpdate is not reached through a null
    // pointer.
    if (HasClipEnded(unit, skill, kStartClip) || skill->SkillUpdate()) Finish(unit);
}

void Skill_OneMotion_Attack::OnExit(Unit& unit) const {
    Skill* skill = unit.GetSkill();
    // A skill that just moves the unit passes false, and so does a missing one; the next normal
    // attack is then not made to wait its full delay as in FreeSlot.
    unit.ResetSkillIndex(skill && !skill->GetJustMove());
    if (skill) skill->ResetSkill();
}

void Rush::OnEnter(Unit& unit, const std::any&) const {
    Skill* skill = unit.GetSkill();
    if (!skill) return ToIdle(unit);
    PlayGlobalClip(unit);
    Chase(unit);
    skill->ApplyStatus();
    skill->RegisteSkill();
}

void Rush::OnExecute(Unit& unit) const {
    unit.CalcVelocity();
    KeepChasing(unit);
    const Skill* skill = unit.GetSkill();
    // The rush goes on at a distance of exactly 1.5 and strikes at 1.4. It also strikes when its
    // time is up, even if the target is still far away.
    if (!skill || unit.GetTargetDistance() < kRushReach || skill->CheckDurationTime()) {
        unit.SetGlobalActionID(ACTION_RUSH_ATTACK);
    }
}

void Rush::OnExit(Unit& unit) const {
    StopChasing(unit);
    // RushAttack still needs the skill and its stats and ends them in its own exit. If anything
    // else follows, this is the last chance to do so.
    if (unit.GetGlobalActionID() != ACTION_RUSH_ATTACK) EndRush(unit);
}

void RushAttack::OnEnter(Unit& unit, const std::any&) const {
    PlayGlobalClip(unit);
    unit.SetPathRotation(false);
}

void RushAttack::OnExit(Unit& unit) const {
    unit.SetPathRotation(true);
    EndRush(unit);
}

void Skill_Berserker::OnEnter(Unit& unit, const std::any&) const {
    // Taken before the slot is freed, because the sound is played last. This state has no exit of
    // its own, so it frees the slot right here.
    Skill* skill = unit.GetSkill();
    ToIdle(unit);
    FreeSlot(unit);
    if (skill) skill->PlaySound();
}

void Skill_Breath::OnEnter(Unit& unit, const std::any&) const {
    if (!unit.ChangeSkillAnimation(kStartClip)) return ToIdle(unit);
    Skill& skill = *unit.GetSkill();
    skill.SetStart();
    skill.PlaySound();
    // The effect hangs on the firing point, or on the root of a unit that has none.
    skill.CreateSkillEffectToParent(unit.GetFirePos() ? unit.GetFirePos() : unit.Root(), 0);
}

void Skill_Breath::OnExecute(Unit& unit) const {
    // The cast gives null both for an empty slot and for a skill of another class; either ends the
    // breath.
    auto* skill = dynamic_cast<Skill_Active*>(unit.GetSkill());
    if (!skill) return Finish(unit);
    // The tick comes before the target is checked, so a hit that is due still goes out in the
    // frame in which the target is lost.
    if (skill->CheckAttackTick()) skill->BreathAttack();

    const Unit* target = unit.GetTargetActor();
    if (target) unit.Face(target->GetPosition());
    // Comparing ids ends the breath when the unit has switched to another target, even a living
    // one in range.
    if (!target || target->IsDead() || target->ID() != skill->TargetID() || !skill->CheckSkillRange(unit)) Finish(unit);
}

void Skill_Breath::OnExit(Unit& unit) const {
    // The sound must stop first: EndSkill empties the slot through which the skill is found.
    if (Skill* skill = unit.GetSkill()) skill->StopSound();
    EndSkill(unit);
}

void Skill_Buff::OnEnter(Unit& unit, const std::any&) const {
    Skill* skill = unit.GetSkill();
    if (!skill) return ToIdle(unit);
    skill->CreateSkillEffect(unit.Root(), 0);
    const bool plays = unit.ChangeSkillAnimation(kStartClip);
    // The buff takes effect on entry, with or without a clip, so an interruption cannot cancel it.
    // Going idle waits until after it, since leaving the state frees the slot.
    skill->Attack();
    plays ? skill->PlaySound() : ToIdle(unit);
}

void Skill_Buff::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill());
}

void Skill_Buff::OnExit(Unit& unit) const {
    FreeSlot(unit);
}

void Skill_Shield::OnEnter(Unit& unit, const std::any&) const {
    const bool plays = unit.ChangeSkillAnimation(kStartClip);
    if (Skill* skill = unit.GetSkill()) skill->Attack();
    // The slot is already free while the clip plays, so OnExecute finds the skill by type and no
    // exit is needed.
    FreeSlot(unit);
    if (!plays) ToIdle(unit);
}

void Skill_Shield::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_SHIELD));
}

void Skill_Transform::OnEnter(Unit& unit, const std::any&) const {
    // The shot is fired before the clip is tried, so a unit without the clip still fires.
    unit.Skill_Attack(SKILL_TARGET_TRANSFORM);
    if (!unit.ChangeSkillAnimation(SKILL_TARGET_TRANSFORM, kStartClip)) ToIdle(unit);
}

void Skill_Transform::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_TARGET_TRANSFORM));
}

void Skill_Transform::OnExit(Unit& unit) const {
    FreeSlot(unit);
}

void Skill_Wheelwind::OnEnter(Unit& unit, const std::any&) const {
    if (!unit.ChangeSkillAnimation(SKILL_WHEELWIND, kStartClip)) return ToIdle(unit);
    Skill& skill = *unit.GetSkill(SKILL_WHEELWIND);
    skill.RegisteSkill();
    skill.SetStart();
    skill.PlaySound();
    skill.CreateSkillEffectToParent(unit.Root(), 0);
}

void Skill_Wheelwind::OnExecute(Unit& unit) const {
    auto* skill = dynamic_cast<Skill_Active*>(unit.GetSkill(SKILL_WHEELWIND));
    // The tick is handled before the duration, so one that falls due in the last frame still hits.
    if (skill && skill->CheckAttackTick()) skill->WheelwindAttack();
    if (!skill || skill->CheckDurationTime()) Finish(unit);
}

void Skill_Wheelwind::OnExit(Unit& unit) const {
    FreeSlot(unit);
    if (Skill* skill = unit.GetSkill(SKILL_WHEELWIND)) {
        // The closing hit comes before ResetSkill, while the skill is still set up. The cool time
        // starts after the whirl, not at its beginning.
        skill->Attack();
        skill->ResetSkill();
        skill->StopSound();
        skill->SetCoolTime();
    }
    // Its AI would otherwise act again at once, in the middle of a stun or a revival.
    if (unit.IsIdle()) ResumeFighting(unit);
}

void Skill_Revival::OnEnter(Unit& unit, const std::any&) const {
    // Both are set before the clip is tried, because OnExit reverses them however the state ends.
    unit.MoveableSetting(false);
    unit.SetInvincibility(true);
    if (!unit.ChangeSkillAnimation(SKILL_REVIVAL, kStartClip)) return ToIdle(unit);
    unit.GetSkill(SKILL_REVIVAL)->PlaySound();
}

void Skill_Revival::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_REVIVAL));
}

void Skill_Revival::OnExit(Unit& unit) const {
    FreeSlot(unit);
    unit.MoveableSetting(true);
    // Count and passive are dealt with on exit, so a revival that is cut short uses them up too.
    unit.GetStatus().ResetStat(eStatAttr::AUTO_REVIVAL_COUNT);
    if (Skill* skill = unit.GetSkill(SKILL_REVIVAL)) InGameMgr::Instance().SkillMgr().RemoveSkillPassive(skill);
    ResumeFighting(unit);
}

void Skill_SelfBomb::OnEnter(Unit& unit, const std::any&) const {
    Skill* skill = unit.GetSkill(SKILL_SELFBOMB);
    // Nothing blasts without the skill, but OnExecute then finishes at once and the exit still
    // removes the unit.
    if (!skill) return;
    skill->CreateSkillEffect(unit.Root(), 0);
    const bool plays = unit.ChangeSkillAnimation(SKILL_SELFBOMB, kStartClip);
    skill->Attack();
    if (plays) return skill->PlaySound();
    // With no clip to wait for, the unit is marked as dissolved and its removal requested here;
    // otherwise OnExit requests it.
    unit.SetDissolveComplete();
    PlayerMgr::Instance().RemoveStar(unit.ID(), PlayerMgr::kRemovalDelay);
}

void Skill_SelfBomb::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_SELFBOMB));
}

void Skill_SelfBomb::OnExit(Unit& unit) const {
    PlayerMgr::Instance().RemoveStar(unit.ID(), PlayerMgr::kRemovalDelay);
}

std::string_view Skill_Gesture::ClipOf(const Unit& unit) const {
    const Skill* skill = unit.GetSkill();
    return skill ? skill->GetAnimationName(kStartClip) : std::string_view();
}

void Skill_Gesture::OnEnter(Unit& unit, const std::any&) const {
    if (Skill* skill = unit.GetSkill()) skill->SetCoolTime();
    if (!unit.ChangeAnimation(ClipOf(unit), true, kGestureFade)) ToIdle(unit);
}

void Skill_Gesture::OnExecute(Unit& unit) const {
    if (unit.IsAnimationEnd(ClipOf(unit))) Finish(unit);
}

void Skill_Gesture::OnExit(Unit& unit) const {
    // Passes false, unlike FreeSlot: a gesture does not make the next normal attack wait its full
    // delay.
    unit.ResetSkillIndex(false);
}

std::string_view Skill_Provoke::ClipOf(const Unit& unit) const {
    // Entry and execution both ask ClipOf, so the clip that is awaited is the one that was
    // started, whichever of the two it is.
    const std::string_view own = unit.GetAnimIDFromActionID(ACTION_SKILL1);
    return own.empty() ? Skill_Gesture::ClipOf(unit) : own;
}

void Skill_Strike::OnEnter(Unit& unit, const std::any&) const {
    if (unit.ChangeSkillAnimation(SKILL_STRIK, kStartClip)) return;
    ToIdle(unit);
    // The skill is named by type, because going idle may already have freed the slot.
    unit.Skill_Attack(SKILL_STRIK);
}

void Skill_Strike::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_STRIK));
}

void Skill_Strike::OnExit(Unit& unit) const {
    // The stats are released through the slot, so this has to come before FreeSlot.
    if (Skill* skill = unit.GetSkill()) skill->ReleaseStatus();
    FreeSlot(unit);
}

void Skill_ContinueAttack::OnEnter(Unit& unit, const std::any&) const {
    if (!unit.ChangeSkillAnimation(SKILL_CONTINUOUS_ATTACK, kStartClip)) ToIdle(unit);
    // Looked up by type, so the cool time also starts when the missing clip has already sent the
    // unit to idle.
    if (Skill* skill = unit.GetSkill(SKILL_CONTINUOUS_ATTACK)) skill->SetCoolTime();
}

void Skill_ContinueAttack::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_CONTINUOUS_ATTACK));
}

void Skill_ContinueAttack::OnExit(Unit& unit) const {
    FreeSlot(unit);
}

void Skill_JumpAttack::OnEnter(Unit& unit, const std::any&) const {
    if (!unit.ChangeSkillAnimation(SKILL_JUMPATTACK, kStartClip)) {
        ToIdle(unit);
        unit.Skill_Attack(SKILL_JUMPATTACK);
    }
    if (Skill* skill = unit.GetSkill(SKILL_JUMPATTACK)) skill->PlaySound();
}

void Skill_JumpAttack::OnExecute(Unit& unit) const {
    FinishAfterClip(unit, unit.GetSkill(SKILL_JUMPATTACK));
}

void Skill_JumpAttack::OnExit(Unit& unit) const {
    // The attack runs on exit, so an interruption brings it forward instead of cancelling it. It
    // needs the skill in the slot, which is freed afterwards.
    if (Skill* skill = unit.GetSkill()) skill->Attack();
    FreeSlot(unit);
}

}  // namespace VOzizevode::UnitStates
