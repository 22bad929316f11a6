/*
 * Sorts the entries in place by one composite key, so `tbdata` and `udata` must be set in each.
 */
#include "Script/lobby/collection/VarurOrder.h"

#include <algorithm>

#include "Script/player/records/LobbyRecords.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {

void SortVarur(std::span<UI_VarurListInfo> entries, VARUR_SORT_TYPE type) {
    std::ranges::sort(entries, std::greater(), [type](const UI_VarurListInfo& entry) {
        const std::array keys{entry.tbdata->m_nGrade, entry.udata->level, entry.udata->summonCost};
        // The id is negated so that the descending sort puts the lower id first on a tie.
        return std::tuple(keys.at(ToInt(type)), keys, -entry.tbdata->m_nindex);
    });
}

}  // namespace VOzizevode
