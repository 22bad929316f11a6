// A skill that a unit uses when its AI chooses it: a rush, a strike, a breath, a whirlwind, a shield, a buff, a shot.
// The unit's skill states call it at fixed moments: the set-up, the attack at a clip's event or at a tick, the movement
// of each frame, and the reset.
#pragma once

#include <vector>

#include "Script/combat/skills/Skill.h"

namespace VOzizevode {

class Skill_Active final : public Skill {
public:
    // Skill_Active.cpp: the life of the skill, its effects, and when it can be used.

    bool Initialize(int unitId, int skillId, int level) override;
    void Destroy() override { ReleaseStatus(); }
    void ApplyStatus() override;
    void ReleaseStatus() override;
    SKILL_AP_TYPE GetAPType() const override { return SKILL_AP_TYPE::ACTIVE; }
    void PrepareClips() const override;
    /// A skill that waits for low health says yes only once, whether or not it is then used.
    bool SkillPossible(Unit& unit) override;
    /// True when the unit's target is within the skill's range.
    bool CheckSkillRange(Unit& unit) const;
    void SetStart() override;
    /// The target that the owner had at `SetStart`.
    int TargetID() const { return targetID; }
    void ResetSkill() override;
    void CreateSkillEffect(Node* trans, int index) override;
    void CreateSkillEffectToPos(Vec3 point, int index) override;
    /// The effect stays until the skill is reset or released.
    void CreateSkillEffectToParent(Node* parent, int index) override;

    // Skill_Active.Attacks.cpp

    void Attack() override;
    void Attack_Projectile() override;
    void Skill_ProjectileFire(BattleInfoPtr info, bool lookDirection) override;
    /// Counts this frame towards the next tick of a breath or a whirlwind. True when one is due.
    bool CheckAttackTick();
    void BreathAttack();
    void WheelwindAttack();
    std::vector<Unit*> GetTargetList() const;

    // Skill_Active.Movement.cpp

    void SkillSetting() override;
    void UpdateMove() override;
    bool SkillUpdate() override;

private:
    bool CheckTargetCondition() const;
    float SkillRange() const { return GetSkillAttribute_Float(SKILL_ATTRIBUTE::SKILL_RANGE); }
    const std::string& EffectName(int index) const;

    /// The owner's attack on its target with the skill's damage, splash and knock-back; null when either is gone.
    BattleInfoPtr CreateHit() const;
    float BreathPower() const;
    void DefaultAttack();
    void StrikeAttack();
    void CastBuffs();
    void CreateBuff(const Unit& carrier) const;
    void CreateShield();
    void FireTransformShot();
    void TransformTargets();

    /// True takes the owner's body away from path following and collision; false gives it back.
    void SendMoveSetting(bool takeOver) const;
    void WalkTo(Unit& owner, Vec3 destination);
    Vec3 RandomPosition(Unit& owner) const;
    void StepTowardsDestination(Node& body, float speed);

    float breathTime = 0;  ///< The game time from which a breath grows stronger.
    int targetID = 0;
    bool moveStop = false;
    float tickTime = 0;
    Vec3 moveDestination = kZero;
    Ref<Node> skillEffect;
    Ref<Node> skillHitEffect;
};

}  // namespace VOzizevode
