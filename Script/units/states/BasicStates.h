// The states of the everyday actions, and of summoning.
#pragma once

#include "Script/units/states/BaseGlobal.h"

namespace VOzizevode::UnitStates {

/// An avatar whose stick is held walks on at once.
class Idle final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
};

/// Walks: the avatar by its stick, any other unit after its target.
class MoveFront final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// Walks to some place nearby.
class RandomMove final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Appear final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
};

/// Faces the target and plays the attack clip, whose event lands the blow.
class Attack final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// Tells the run of the death, plays the clip, and then takes the unit off the roster.
class Die final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Hit final : public BaseGlobal {};
class Stun final : public BaseGlobal {};
/// The big bomber, when its time is nearly up.
class Shake final : public BaseGlobal {};

/// The call of a summon. It is entered with the id of the unit to summon; interrupted, it summons nothing.
class Recall final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
};

/// The units land when this state is left, whatever for.
class RecallEnd final : public BaseGlobal {
    void Exit(UnitProc_Base& owner) const override;
};

}  // namespace VOzizevode::UnitStates
