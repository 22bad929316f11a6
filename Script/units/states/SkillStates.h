// The states that play a unit's skills. They drive the skill and its clips; the clips' events deal most of the hits.
// A skill's slot stays in use from `SkillState` until the state that ends the skill frees it.
#pragma once

#include "Script/units/states/BaseGlobal.h"

namespace VOzizevode::UnitStates {

/// Entered with a `Ref<Skill>`; hands over at once to the state that plays that skill.
class SkillState final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
};

/// The first clip of a skill that has two.
class Skill_Ready final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// The second clip, during which the skill may move the unit.
class Skill_Excute final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// A skill of one clip, or of none.
class Skill_OneMotion_Attack final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// Runs at the target with the skill's stats, until it is near or the skill's time is up.
class Rush final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class RushAttack final : public BaseGlobal {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExit(Unit& unit) const override;
};

class Skill_Berserker final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
};

/// Goes on while the target that it began with lives and is in range.
class Skill_Breath final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Skill_Buff final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Skill_Shield final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
};

/// Fires the shot that transforms its target.
class Skill_Transform final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// Hits all around at each tick, and once more when it ends.
class Skill_Wheelwind final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// The unit is invincible while it gets up.
class Skill_Revival final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// The unit blasts and leaves, without dying.
class Skill_SelfBomb final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

/// A skill that is no more than its clip. Its cool time starts with it.
class Skill_Gesture : public BaseState {
protected:
    /// Empty when there is none.
    virtual std::string_view ClipOf(const Unit& unit) const;

private:
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Skill_Blitz final : public Skill_Gesture {};
class Skill_Crouch final : public Skill_Gesture {};
class Skill_Slow final : public Skill_Gesture {};
class Skill_Sturn final : public Skill_Gesture {};

/// Prefers the unit's own skill clip.
class Skill_Provoke final : public Skill_Gesture {
    std::string_view ClipOf(const Unit& unit) const override;
};

// The one-clip forms of three skills. SkillMgr sends these skills through the general states above instead.

class Skill_Strike final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Skill_ContinueAttack final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

class Skill_JumpAttack final : public BaseState {
    void OnEnter(Unit& unit, const std::any& obj) const override;
    void OnExecute(Unit& unit) const override;
    void OnExit(Unit& unit) const override;
};

}  // namespace VOzizevode::UnitStates
