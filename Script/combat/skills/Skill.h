// What all skills share: their numbers, their timers, their sound, and the launch of their projectiles.
//
// SkillMgr makes and ends skills. A skill knows its owner by id only, so it may outlive it; every step that needs the
// owner does nothing once it is gone.
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "Script/combat/BattleInfo.h"
#include "Script/combat/HeldSound.h"
#include "Script/combat/skills/SkillInfo.h"
#include "Script/combat/skills/Skill_Attribute.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Node;
}

namespace VOzizevode {

class Unit;
struct SkillTable;
enum class Msg_Type;

class Skill : public Object {
public:
    int unitID = 0;   ///< The entity id of the owner.
    int skillID = 0;  ///< The SkillTable id; of an avatar's ability, the SkillListTable id.
    int skillLevel = 0;
    float startTime = 0;  ///< Seconds since the last start, counted only while the skill is ticked.
    float duration = 0;
    float coolTime = 0;
    float startCoolTime = 0;  ///< The game time of the last use. Cool times run on during a pause.
    SkillInfo skillInfo;

    virtual bool Initialize(int unitId, int skillId, int level) = 0;
    /// Ends what the skill is doing. The object stays, and can be used again.
    virtual void Destroy();
    virtual void ApplyStatus() = 0;
    /// Takes off what `ApplyStatus` put on, and nothing when it put nothing on.
    virtual void ReleaseStatus() = 0;
    /// One frame in a list of SkillMgr. True when the skill has ended.
    virtual bool Update();

    virtual SKILL_AP_TYPE GetAPType() const { return SKILL_AP_TYPE::PASSIVE; }
    virtual SKILL_USING_TYPE GetUsingType() const { return SKILL_USING_TYPE::VARUR; }
    SKILL_TYPE GetSkillType() const { return skillInfo.skillType; }
    /// Clip 0 starts the skill and clip 1 ends it. Empty when there is none.
    const std::string& GetAnimationName(int index) const;
    /// True for a projectile skill without a projectile, which only moves its owner.
    bool GetJustMove() const;

    // One use, as the owner's AI and skill states drive it. Only active skills do much here.

    /// Gives the skill's clips on the owner's present body their modes and events.
    virtual void PrepareClips() const {}
    virtual bool SkillPossible(Unit& /*unit*/) { return false; }
    virtual void SetStart() { startTime = 0; }
    /// Aims at the owner's target, and turns the owner to it.
    virtual void SkillSetting();
    virtual void UpdateMove() {}
    /// True when the skill's movement has arrived.
    virtual bool SkillUpdate() { return false; }
    virtual void Attack() {}
    /// The skill's homing projectile has reached its target.
    virtual void Attack_Projectile() {}
    /// Without `info` the record is made from the owner's target.
    virtual void Skill_ProjectileFire(BattleInfoPtr info, bool lookDirection);
    virtual void ResetSkill() { startTime = 0; }

    virtual void CreateSkillEffect(Node* /*trans*/, int /*index*/) {}
    virtual void CreateSkillEffectToPos(Vec3 /*point*/, int /*index*/) {}
    virtual void CreateSkillEffectToParent(Node* /*parent*/, int /*index*/) {}
    void PlaySound() { m_sound.Play(skillInfo.soundID); }
    void StopSound() { m_sound.Stop(); }

    void RegisteSkill();
    void RegisteSkillPassive();
    bool CheckDurationTime() const { return startTime > duration; }
    void SetCoolTime();
    bool CheckTransformed() const;

    void ChangeTableInfo(const SkillTable& tableInfo);
    /// -1 when the skill has no such attribute.
    float GetSkillAttribute_Float(SKILL_ATTRIBUTE attribute) const;
    int GetSkillAttribute_Int(SKILL_ATTRIBUTE attribute) const;
    /// The owner's attack on its target; null when either is gone.
    BattleInfoPtr CreateSkillBattleInfo() const;
    /// The clip name of an AnimationTable row; empty when there is none.
    static std::string GetSkillAnimation(int aniID);

protected:
    /// Takes over the row's description, timers and attributes. Null, with a warning, when there is no such row.
    const SkillTable* LoadRow(int unitId, int skillId, int level);
    Unit* Owner() const;
    /// The owner's target, when both exist and the target is a unit.
    Unit* OwnerTarget() const;
    /// An entity message from the owner to itself.
    void Tell(Msg_Type msg, std::any extra) const;
    /// True when the unit's health is at or below the skill's CONDITION_HP share.
    bool IsHurtEnough(const Unit& unit) const;
    /// The same, but true only once in the life of the skill.
    bool CheckHP(const Unit& unit);

    /// Turns every attribute above 0 into a change of the unit's stats.
    void PushAttributes(Unit& unit);
    /// Undoes `PushAttributes`, but for the `kept` attributes.
    void PullAttributes(Unit& unit, std::initializer_list<SKILL_ATTRIBUTE> kept = {});

    int count = 0;                               ///< How often `CheckHP` has passed.
    Vec3 m_vSkillPosition = kZero;               ///< Where the skill aims.
    std::vector<Skill_Attribute> dic_Attribute;  ///< In the order in which they are applied.

private:
    void OnDestroy() override { StopSound(); }
    const Skill_Attribute* FindAttribute(SKILL_ATTRIBUTE attribute) const;
    void Launch(Unit& owner, int projectileID, const BattleInfoPtr& info) const;

    HeldSound m_sound;
    bool m_attributesPushed = false;
};

}  // namespace VOzizevode
