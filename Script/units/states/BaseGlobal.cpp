/*
 * Supplies the default course of a clip-driven state and the small helpers that the other states
 * share. Entry plays the clip of the unit's current action, and execution polls for its end and
 * then moves on to idle.
 */
#include "Script/units/states/BaseGlobal.h"

#include "Script/tables/rows/UnitTables.h"
#include "Script/units/Unit.h"

namespace VOzizevode::UnitStates {

void BaseGlobal::OnEnter(Unit& unit, const std::any&) const {
    PlayGlobalClip(unit);
}

void BaseGlobal::OnExecute(Unit& unit) const {
    if (HasGlobalClipEnded(unit)) Finish(unit);
}

void PlayGlobalClip(Unit& unit) {
    const AnimationTable* row = unit.GetAnimTableFromActionID(true);
    if (row) unit.ChangeGlobalAnimation(row->m_szAnimID, false, row->m_fFadeLength);
}

bool HasGlobalClipEnded(const Unit& unit) {
    const std::string_view clip = unit.GetAnimIDFromActionID(true);
    return !clip.empty() && unit.IsAnimationEnd(clip);
}

void Finish(Unit& unit, ActionID next) {
    // Stops first, so that the stop cannot hit a clip that the next action starts.
    unit.StopAnimation();
    unit.SetGlobalActionID(next);
}

void ToIdle(Unit& unit) {
    unit.SetGlobalActionID(ActionID::ACTION_IDLE);
}

void Chase(Unit& unit) {
    unit.SetAutoMove(true);
    if (Node* target = unit.GetTarget()) unit.SetPathSetterTarget(target);
}

void KeepChasing(Unit& unit) {
    // Acts when the follower has lost its goal; while it has one, a new target is ignored.
    if (!unit.GetPathSetterTarget()) unit.SetPathSetterTarget(unit.GetTarget());
}

void StopChasing(Unit& unit) {
    unit.SetAutoMove(false);
    unit.ClearAISetterTarget();
}

}  // namespace VOzizevode::UnitStates
