// One ability that the avatar has gained during the run: stat bonuses, a shield, or another body with another weapon.
// It is made anew for each battle. Its `skillID` is a SkillListTable id, its level how often it has been taken.
#pragma once

#include "Script/combat/skills/Skill.h"
#include "Script/units/stats/Avatar_Ability.h"

namespace VOzizevode {

class Skill_Avatar_Ability final : public Skill {
public:
    bool Initialize(int unitId, int skillId, int level) override;
    void Destroy() override;
    void ApplyStatus() override;
    /// An ability with a shield is never taken off: the shield lasts until it breaks.
    void ReleaseStatus() override;
    SKILL_USING_TYPE GetUsingType() const override { return SKILL_USING_TYPE::AVATAR; }
    bool CheckAbility(SKILL_AVATAR_ABILITY type) const;

private:
    void AddEffect(int growID);
    void UpdateUnitStatus(bool addStatus) const;
    void AddShield() const;
    static Avatar_Ability::AbilityExcute GetExcuter(SKILL_AVATAR_ABILITY type);
    static void ChangeAvatar(const Avatar_Ability& info);

    std::vector<Avatar_Ability> lstAbility;
    std::string effectName;  ///< What shows the shield.
};

}  // namespace VOzizevode
