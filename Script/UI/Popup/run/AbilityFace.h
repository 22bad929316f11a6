#pragma once

#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {

/// The row that gives a run's ability, a SkillListTable id, its icon and its name. Null when there is none.
inline const CharacterGrowTable* AbilityFace(int abilityId) {
    const SkillListTable* ability = JTableHelper::GetSkillListTable(abilityId);
    return ability ? JTableHelper::GetCharacterGrowTable(ability->m_nCharacterGrowIdx[0]) : nullptr;
}

}  // namespace VOzizevode
