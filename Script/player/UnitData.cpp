/*
 * Fills a unit record from its level's row, and leaves it untouched when an argument is out of
 * range.
 */
#include "Script/player/UnitData.h"

#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {

void UnitData::SetData(int id, int unitLevel, int cnt) {
    if (id == 0 || unitLevel < 1 || cnt < 0) return;
    unitId = id;
    level = unitLevel;
    cardCount = cnt;
    InGameUpgradeLevel = 0;
    // Without a row the record keeps the cost and cool time that it had before.
    if (const UnitLevelUpTable* row = JTableHelper::GetUnitLevel(id, level)) {
        summonCoolTime = row->m_nSummoncCoolTime;
        summonCost = row->m_nSummonCost;
    }
}

}  // namespace VOzizevode
