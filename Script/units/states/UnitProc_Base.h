#pragma once

#include "Engine/core/Object.h"
#include "Script/framework/Prelude.h"
#include "Script/units/ActionID.h"
#include "Script/units/states/StateMachine.h"

namespace VOzizevode {

class Unit;
class UnitProc_Base;

using UnitState = State<UnitProc_Base>;

/// Runs the states of one body of a unit. It maps each action to its state, keeps the action's clip playing, and
/// decides at the end of each frame what becomes of a unit without health.
class UnitProc_Base final : public Object {
public:
    explicit UnitProc_Base(Unit& owner);

    /// Leaves both channels' states.
    void Terminate();
    /// True from the start of `Terminate`: the state that leaves now does so because the body goes.
    bool IsTerminating() const { return m_terminating; }
    Unit& GetUnit() const { return *m_Unit; }

    /// Both do nothing when the action's state is already the channel's.
    void SetActionID(ActionID id, const std::any& obj);
    void SetGlovalActionID(ActionID id, const std::any& obj);
    /// The state that does nothing stands in for an action without one.
    static const UnitState& findMatchState(ActionID id);
    const StateMachine<UnitProc_Base>& Machine() const { return m_FSM; }

    void OnUpdate();
    void OnLateUpdate();
    bool HandleMessage(const Telegram& msg) { return m_FSM.HandleMessage(msg); }

    /// Turn the body to its target, and for the first also walk it there, without a path.
    void UpdateVelocity() const;
    void UpdateRotation() const;

private:
    void DoUpdateAnimation() const;

    Ref<Unit> m_Unit;
    StateMachine<UnitProc_Base> m_FSM{*this};
    bool m_terminating = false;
};

}  // namespace VOzizevode
