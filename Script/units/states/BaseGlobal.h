#pragma once

#include "Script/units/states/UnitProc_Base.h"

namespace VOzizevode::UnitStates {

/// The one object of a state's class, which all units share.
template <class T>
const UnitState& Instance() {
    static const T state;
    return state;
}

/// Does nothing.
class NullState final : public UnitState {};

/// A state that works on the host's unit. It does nothing unless a kind says so.
class BaseState : public UnitState {
public:
    void Enter(UnitProc_Base& owner, const std::any& obj) const final { OnEnter(owner.GetUnit(), obj); }
    void Execute(UnitProc_Base& owner) const final { OnExecute(owner.GetUnit()); }
    void Exit(UnitProc_Base& owner) const override { OnExit(owner.GetUnit()); }

protected:
    virtual void OnEnter(Unit& /*unit*/, const std::any& /*obj*/) const {}
    virtual void OnExecute(Unit& /*unit*/) const {}
    /// The unit's action is already the next one.
    virtual void OnExit(Unit& /*unit*/) const {}
};

/// A state that plays the clip of its action and returns to idle when that ends. Without a clip it lasts until
/// something else sets an action.
class BaseGlobal : public BaseState {
protected:
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
};

/// Fades to the clip of the unit's action, unless it has none or plays it already.
void PlayGlobalClip(Unit& unit);
/// False when the action has no clip.
bool HasGlobalClipEnded(const Unit& unit);
/// Stops every clip and goes on to the next action.
void Finish(Unit& unit, ActionID next = ActionID::ACTION_IDLE);
void ToIdle(Unit& unit);
/// Has the unit's follower run after its target.
void Chase(Unit& unit);
/// A chase keeps its goal through a change of target, and takes the new one only when the old body is gone.
void KeepChasing(Unit& unit);
void StopChasing(Unit& unit);

}  // namespace VOzizevode::UnitStates
