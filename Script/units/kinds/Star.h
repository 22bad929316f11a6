#pragma once

#include "Script/units/Unit.h"

namespace VOzizevode {

class AIProc;

/// A unit that an AI drives: a Varur, a monster, a tower. It may have skills, and a life time after which it leaves.
class Star : public Unit {
public:
    Star();
    ~Star() override;

    bool Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) override;
    void Terminate() override;
    void OnUpdate() override;
    void CalcVelocity() override;
    void SetStun(bool isStun) override;
    void ChangeAI(Behavior behavior, const std::any& obj = {}) override;
    void AIResetIdle() override;

    AIProc* AI() const { return m_ai.get(); }
    void ApplyBlitz();
    /// Asked for in every frame in which the unit is hurt; acts once.
    void ReleaseBlitz();

protected:
    void Think();

    std::unique_ptr<AIProc> m_ai;

private:
    bool HasHitReaction() const override { return true; }
    void ReactToHit(const DamageInfo& damage) override;
    void SkillSetting();
    void AutoDie();

    std::optional<float> m_fCreateTime;  ///< Set while a life time runs.
    bool m_blitzReleased = false;
};

}  // namespace VOzizevode
