/*
 * Turns row ids into pointers to table rows. The one-line getters pass their id to FindRow, and
 * the row type in its angle brackets picks the table that is searched. GetUnitLevel builds on
 * three of them: it follows the id stored in one row to a row of the next table and ends with null
 * at the first step that fails. No state is kept here, so a getter finds rows only once their
 * table is loaded.
 */
#include "Script/tables/JTableHelper.h"

#include <iterator>

#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AllTables.h"

namespace VOzizevode::JTableHelper {

// clang-format off
const UnitBaseTable* GetUnitBaseTable(RowId id) { return FindRow<UnitBaseTable>(id); }
// A new table needs three entries that agree: the forward declaration and the getter's declaration
// in JTableHelper.h, and a line here. If the line here is forgotten, callers still compile and the
// build fails only at linking.
const UnitStateTable* GetUnitStateTable(RowId id) { return FindRow<UnitStateTable>(id); }
const CharacterGrowTable* GetCharacterGrowTable(RowId id) { return FindRow<CharacterGrowTable>(id); }
const DeckTable* GetDeckTable(RowId id) { return FindRow<DeckTable>(id); }
const DropTable* GetDropTable(RowId id) { return FindRow<DropTable>(id); }
const UnitDropGroupTable* GetUnitDropGroupTable(RowId id) { return FindRow<UnitDropGroupTable>(id); }
const WealthDropGroupTable* GetWealthDropGroupTable(RowId id) { return FindRow<WealthDropGroupTable>(id); }
const UnitStatusTable* GetUnitStatusTable(RowId id) { return FindRow<UnitStatusTable>(id); }
const AbilityPriceTable* GetAbilityPriceTable(RowId id) { return FindRow<AbilityPriceTable>(id); }
const UnitLevelUpTable* GetUnitLevelUpTable(RowId id) { return FindRow<UnitLevelUpTable>(id); }
const UnitGradeTable* GetUnitGradeTable(RowId id) { return FindRow<UnitGradeTable>(id); }
const SkillTable* GetSkillTable(RowId id) { return FindRow<SkillTable>(id); }
const SkillListTable* GetSkillListTable(RowId id) { return FindRow<SkillListTable>(id); }
const SkillGroupTable* GetSkillGroupTable(RowId id) { return FindRow<SkillGroupTable>(id); }
const ObjectActorTable* GetObjectActorTable(RowId id) { return FindRow<ObjectActorTable>(id); }
const ConditionTable* GetConditionTable(RowId id) { return FindRow<ConditionTable>(id); }
const AnimationTable* GetAnimationTable(RowId id) { return FindRow<AnimationTable>(id); }
const CharacterLevelTable* GetCharacterLevelTable(RowId id) { return FindRow<CharacterLevelTable>(id); }
const AccountLevelTable* GetAccountLevelTable(RowId id) { return FindRow<AccountLevelTable>(id); }
const LevelResultTable* GetLevelResultTable(RowId id) { return FindRow<LevelResultTable>(id); }
const AccountTable* GetAccountTable(RowId id) { return FindRow<AccountTable>(id); }
const LRRewardTable* GetLRRewardTable(RowId id) { return FindRow<LRRewardTable>(id); }
const SoundTable* GetSoundTable(RowId id) { return FindRow<SoundTable>(id); }
const SoundGroupTable* GetSoundGroupTable(RowId id) { return FindRow<SoundGroupTable>(id); }
const ChapterTable* GetChapterTable(RowId id) { return FindRow<ChapterTable>(id); }
const WorldGroupTable* GetWorldGroupTable(RowId id) { return FindRow<WorldGroupTable>(id); }
const WaveGroupTable* GetWaveGroupTable(RowId id) { return FindRow<WaveGroupTable>(id); }
const WaveTable* GetWaveTable(RowId id) { return FindRow<WaveTable>(id); }
const LevelUpVarurTable* GetLevelUpVarurTable(RowId id) { return FindRow<LevelUpVarurTable>(id); }
const DwarfTable* GetDwarfTable(RowId id) { return FindRow<DwarfTable>(id); }
const FallenAngleTable* GetFallenAngleTable(RowId id) { return FindRow<FallenAngleTable>(id); }
const BlackMarketTable* GetBlackMarketTable(RowId id) { return FindRow<BlackMarketTable>(id); }
const CampFireTable* GetCampFireTable(RowId id) { return FindRow<CampFireTable>(id); }
const WorldStautsTable* GetWorldStautsTable(RowId id) { return FindRow<WorldStautsTable>(id); }
const AbilityGroupTable* GetAbilityGroupTable(RowId id) { return FindRow<AbilityGroupTable>(id); }
const AngleTable* GetAngleTable(RowId id) { return FindRow<AngleTable>(id); }
const SlotGroupTable* GetSlotGroupTable(RowId id) { return FindRow<SlotGroupTable>(id); }
const WealthTable* GetWealthTable(RowId id) { return FindRow<WealthTable>(id); }
const ShopTable* GetShopTable(RowId id) { return FindRow<ShopTable>(id); }
const LocalStringTable* GetLocalStringTable(RowId id) { return FindRow<LocalStringTable>(id); }
const VersionLocalStringTable* GetVersionLocalStringTable(RowId id) { return FindRow<VersionLocalStringTable>(id); }
const WorldTable* GetWorldTable(RowId id) { return FindRow<WorldTable>(id); }
// clang-format on

const UnitLevelUpTable* GetUnitLevel(int unitId, int level) {
    const UnitBaseTable* unit = GetUnitBaseTable(unitId);
    // An unknown unitId leaves unit null, so it is tested before its field is read. The status
    // then becomes null as well, and the next line handles both failures.
    const UnitStatusTable* status = unit ? GetUnitStatusTable(unit->m_nUnitStatusIdx) : nullptr;
    // Levels count from 1 and slots from 0. With 30 slots, level 30 reads slot 29, while levels 0
    // and 31 give null. std::ssize is signed, so it compares with an int without mixing signed and
    // unsigned.
    if (!status || level < 1 || level > std::ssize(status->m_nStatusLevel)) return nullptr;
    // The slot holds an id, not the stats themselves. If UnitLevelUpTable has no row of that id,
    // the result is null here too.
    return GetUnitLevelUpTable(status->m_nStatusLevel[level - 1]);
}

}  // namespace VOzizevode::JTableHelper
