// What an active skill leaves on each of its targets for a while: haste, strength, rage, healing, or another shape.
// Its `unitID` is the unit that carries it, not the one that cast it.
#pragma once

#include "Script/combat/skills/Skill.h"

namespace VOzizevode {

class Skill_Buff final : public Skill {
public:
    /// Applies the buff at once. The caster then adds it to the passive list.
    bool Initialize(int unitId, int skillId, int level) override;
    bool Update() override;
    void ApplyStatus() override;
    void ReleaseStatus() override;

private:
    void UpdateDot() const;

    float buffTime = 0;  ///< Seconds since the last tick.
    std::string maskName;
};

}  // namespace VOzizevode
