/*
 * Sets up a unit that stays in place with two kinds of skill, and runs only `UpdateProc` and then
 * `UpdateCondition` each update.
 */
#include "Script/units/kinds/Nexus.h"

namespace VOzizevode {

bool Nexus::Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) {
    if (!Unit::Initialize(parent, idx, teamType, level, upgradeLevel)) return false;
    DisablePathFollowing();
    CreateSkills({SKILL_TYPE::SKILL_BERSERKER, SKILL_TYPE::SKILL_TRANSFORM});
    return true;
}

void Nexus::OnUpdate() {
    UpdateProc();
    UpdateCondition();
}

}  // namespace VOzizevode
