// Every row class, for the code that treats all tables alike: the registry, the baker and the content check.
#pragma once

#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/DropTables.h"
#include "Script/tables/rows/EventTables.h"
#include "Script/tables/rows/ShopTables.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/SoundTables.h"
#include "Script/tables/rows/TextTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {

template <class... Rows>
struct TableList {
    static constexpr int kCount = sizeof...(Rows);

    /// Calls `visit` with a blank row of each table in turn.
    static void ForEach(auto&& visit) { (visit(Rows{}), ...); }
};

/// The tables that stay loaded for the whole run of the application, in the order of TABLEINDEX.
using GlobalTables =
    TableList<UnitBaseTable, UnitStateTable, CharacterGrowTable, DeckTable, DropTable, UnitDropGroupTable,
              WealthDropGroupTable, UnitStatusTable, AbilityPriceTable, UnitLevelUpTable, UnitGradeTable, SkillTable,
              SkillListTable, SkillGroupTable, ObjectActorTable, ConditionTable, AnimationTable, CharacterLevelTable,
              AccountLevelTable, LevelResultTable, AccountTable, LRRewardTable, SoundTable, SoundGroupTable,
              ChapterTable, WorldGroupTable, WaveGroupTable, WaveTable, LevelUpVarurTable, DwarfTable, FallenAngleTable,
              BlackMarketTable, CampFireTable, WorldStautsTable, AbilityGroupTable, AngleTable, SlotGroupTable,
              WealthTable, ShopTable, LocalStringTable>;

/// Calls `visit` with a blank row of each global table and of the two tables that are loaded apart.
void ForEachTable(auto&& visit) {
    GlobalTables::ForEach(visit);
    TableList<VersionLocalStringTable, WorldTable>::ForEach(visit);
}

}  // namespace VOzizevode
