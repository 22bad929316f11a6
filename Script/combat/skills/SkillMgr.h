// The skills of a run. It makes them, finds them by key, ticks those that are running, and ends them.
//
// A unit's skills are registered under keys, which the unit keeps in its slots. Whatever counts time also stands in one
// of two lists: active skills in use and the avatar's abilities in the timed list, passives and buffs in the passive
// list. A skill that is neither registered nor listed any more is destroyed.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "Script/framework/Prelude.h"
#include "Script/tables/rows/TableEnums.h"
#include "Script/units/ActionID.h"

namespace VOzizevode {

class Skill;
class Unit;

class SkillMgr {
public:
    static constexpr int SKILL_INDEX = 1'000'000;  ///< The first key of a run.
    static constexpr int kNoKey = -1;

    /// Forgets every skill without releasing anything, and starts the keys again.
    void Terminate();

    /// The key of the new skill, or `kNoKey`.
    int CreateSkill(Unit& owner, int skillId, int skillLevel);
    void RemoveSkill(int key, bool removePassive);

    Skill* GetSkill(int key) const;
    Skill* GetSkill(int owner, int skillID) const;
    Skill* GetSkill(std::span<const int> keys, SKILL_TYPE type) const;
    /// The skill that the unit's AI should use now. It asks every one of them, and some count being asked.
    Skill* GetSkill(std::span<const int> keys, Unit& unit) const;
    /// The action that plays the skill; `ActionID{}` when the key names no active skill.
    ActionID GetActiveSkillActionID(int key) const;

    // These do nothing for a key that is not registered.

    void SkillAttack(int key) const;
    void StartSkill(int key) const;
    void EndSkill(int key) const;

    // The two lists.

    /// A skill that is used again while it is still listed keeps its one entry, so that it does not age twice as fast.
    void RegisteSkill(Skill* skill);
    void RegisteSkillPassive(Skill* skill);
    /// Takes out the unit's last passive of that type. Like the next two, it releases nothing.
    void RemoveSkillPassive(int unitID, SKILL_TYPE type);
    void RemoveSkillPassive(Skill* skill);
    /// Stops the unit's passives that make mana or summon.
    void RemoveBuildingSkill(int unitID);
    /// Ends every buff on the unit.
    void RemoveSkillBuff(int unitID);
    /// Restarts the unit's buff of that type. False when it has none.
    bool UpdateBuff(int unitID, SKILL_TYPE type, float duration);
    void Update();

    /// Gives the avatar the abilities that the run has gathered. A shield is used up by this.
    void BattleStart();
    /// Ends everything in both lists. Registered skills stay registered.
    void BattleEnd();

private:
    using SkillList = std::vector<Ref<Skill>>;

    void Tick(SkillList& list);
    /// Takes one entry of `skill` out of `list`.
    void Unlist(SkillList& list, Skill* skill);
    void DestroyIfUnused(Skill* skill) const;

    SkillList lst_Skill;
    SkillList lst_SkillPassive;
    std::map<int, Ref<Skill>> m_dicSkill;
    int currentSkillIndex = 0;
};

}  // namespace VOzizevode
