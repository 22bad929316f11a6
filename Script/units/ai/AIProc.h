#pragma once

#include <any>

#include "Engine/core/Math.h"
#include "Engine/core/Object.h"
#include "Script/framework/Prelude.h"
#include "Script/units/ActionID.h"
#include "Script/units/ai/Behavior.h"

namespace VOzizevode {

class Skill;
class Unit;
struct DamageInfo;

/// Decides once a frame what a Star does next: a skill if one is ready, else walking into range, else an attack. It
/// acts only by setting the unit's action, and learns that an action is over by seeing the unit idle again.
class AIProc {
public:
    /// The unit owns the AI. It starts in IDLE.
    explicit AIProc(Unit& unit);
    virtual ~AIProc() = default;

    void Update();
    /// Sets the behaviour and the action that goes with it, whose state gets `obj`. HIT is ignored.
    void ChangeAI(Behavior state, const std::any& obj = {});
    /// These two change what the AI waits for, and leave the unit's action alone.
    void ChangeAIOnlyUpdater(Behavior behavior) { m_AiProc = behavior; }
    void ResetIdle() { ChangeAIOnlyUpdater(Behavior::IDLE); }
    /// A hit never interrupts a Star; a critical one makes it cry out.
    void SetHit(const DamageInfo& info) const;
    void SetMovePosition(Vec3 destination) const;

    Behavior CurrentBehavior() const { return currentBehavior; }
    /// ACTION_NONE for a behaviour that sets no action.
    static ActionID GetBehaviorToActionID(Behavior state);

protected:
    /// NONE to stay idle.
    virtual Behavior GetNextBehavior_Idle();
    virtual void UpdateIdle();
    virtual void UpdateRandomMove() {}
    virtual void UpdateSummon() {}
    /// The skill that the unit could use now, if any. Ask once for each decision: some skills count being asked.
    Skill* GetSkill() const;
    /// Makes the unit ready to swing, if its delay is over and its target in range.
    bool TryStartAttack();

    Unit& m_Unit;
    Ref<Skill> currentSkill;

private:
    void UpdateAutoTarget() const;
    void UpdateMove();
    void UpdateAttack();
    void UpdateStun();
    void UpdateHit();
    void UpdateRevival();
    void UpdateSkill();
    void IdleWhen(bool done);

    /// The behaviour whose step runs each frame.
    Behavior m_AiProc = Behavior::IDLE;
    Behavior currentBehavior = Behavior::IDLE;
    int findTargetID = 0;
    int findTargetGroupId = 0;
    float moveStopDistance = 0;
};

}  // namespace VOzizevode
