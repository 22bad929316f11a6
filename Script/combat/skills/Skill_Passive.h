// A skill that needs no use: it raises its owner's stats, or watches the owner each frame and acts by itself, with a
// rage or a transformation at low health, or with mana or summons on a timer.
#pragma once

#include "Script/combat/skills/Skill.h"

namespace VOzizevode {

class Skill_Passive final : public Skill {
public:
    /// Also joins the passive list.
    bool Initialize(int unitId, int skillId, int level) override;
    bool Update() override;
    /// Only Varur and monsters get the stats: the avatar and nexuses do not.
    void ApplyStatus() override;
    void ReleaseStatus() override;

private:
    void CheckPassive();
    /// Counts this frame; true when the skill has run out, which only a rage does.
    bool CheckDuration();
    bool CheckBlitz() const;
    /// True only once.
    bool TransformPossible();
    /// True, and the timer starts again, once that long has passed.
    bool CheckTimer(float seconds);
    void Transform();
    Unit* StarOwner() const;

    std::string maskName;
    bool m_bApply = false;
};

}  // namespace VOzizevode
