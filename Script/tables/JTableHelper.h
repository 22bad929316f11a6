/*
 * Lets callers look up table rows by id while knowing the row types by name only. A getter takes a
 * RowId, made from a number or an enumeration value, and hands back a pointer to a const row, so
 * table data can be read but not changed through it. Some ids come from the formulas in
 * TableIds.h. GetUnitLevel joins three lookups for callers that have a unit id and a level.
 */
#pragma once

#include "Script/tables/TableIds.h"

namespace VOzizevode {

// These names are enough to pass a row pointer on or test it for null; reading a field needs the
// full row class. They stand outside JTableHelper because a declaration inside it would name a
// different type.
struct UnitBaseTable;
struct UnitStateTable;
struct CharacterGrowTable;
struct DeckTable;
struct DropTable;
struct UnitDropGroupTable;
struct WealthDropGroupTable;
struct UnitStatusTable;
struct AbilityPriceTable;
struct UnitLevelUpTable;
struct UnitGradeTable;
struct SkillTable;
struct SkillListTable;
struct SkillGroupTable;
struct ObjectActorTable;
struct ConditionTable;
struct AnimationTable;
struct CharacterLevelTable;
struct AccountLevelTable;
struct LevelResultTable;
struct AccountTable;
struct LRRewardTable;
struct SoundTable;
struct SoundGroupTable;
struct ChapterTable;
struct WorldGroupTable;
struct WaveGroupTable;
struct WaveTable;
struct LevelUpVarurTable;
struct DwarfTable;
struct FallenAngleTable;
struct BlackMarketTable;
struct CampFireTable;
struct WorldStautsTable;
struct AbilityGroupTable;
struct AngleTable;
struct SlotGroupTable;
struct WealthTable;
struct ShopTable;
struct LocalStringTable;
struct VersionLocalStringTable;
struct WorldTable;

/// One getter for each table. A getter gives the table's own row, or null, without a log line, when the table is not
/// loaded or has no such row. The row classes are in rows/, by family; AllRows() (JDataTableMgr.h) walks a table.
namespace JTableHelper {

// A RowId does not record which table its number belongs to, so an id meant for another table
// compiles here and is simply looked up.
const UnitBaseTable* GetUnitBaseTable(RowId id);
const UnitStateTable* GetUnitStateTable(RowId id);
const CharacterGrowTable* GetCharacterGrowTable(RowId id);
const DeckTable* GetDeckTable(RowId id);
const DropTable* GetDropTable(RowId id);
const UnitDropGroupTable* GetUnitDropGroupTable(RowId id);
const WealthDropGroupTable* GetWealthDropGroupTable(RowId id);
const UnitStatusTable* GetUnitStatusTable(RowId id);
// AbilityPriceId gives the id: ability levels that sum to 0 lead to row 108000001, a sum of 12 to
// row 108000013.
const AbilityPriceTable* GetAbilityPriceTable(RowId id);
const UnitLevelUpTable* GetUnitLevelUpTable(RowId id);
const UnitGradeTable* GetUnitGradeTable(RowId id);
const SkillTable* GetSkillTable(RowId id);
const SkillListTable* GetSkillListTable(RowId id);
const SkillGroupTable* GetSkillGroupTable(RowId id);
const ObjectActorTable* GetObjectActorTable(RowId id);
const ConditionTable* GetConditionTable(RowId id);
const AnimationTable* GetAnimationTable(RowId id);
const CharacterLevelTable* GetCharacterLevelTable(RowId id);
const AccountLevelTable* GetAccountLevelTable(RowId id);
const LevelResultTable* GetLevelResultTable(RowId id);
// Row 204000001 holds the settings, while the ids from 204000002 to 204000005 belong to the piece
// exchanges.
const AccountTable* GetAccountTable(RowId id);
const LRRewardTable* GetLRRewardTable(RowId id);
const SoundTable* GetSoundTable(RowId id);
const SoundGroupTable* GetSoundGroupTable(RowId id);
const ChapterTable* GetChapterTable(RowId id);
const WorldGroupTable* GetWorldGroupTable(RowId id);
const WaveGroupTable* GetWaveGroupTable(RowId id);
const WaveTable* GetWaveTable(RowId id);
const LevelUpVarurTable* GetLevelUpVarurTable(RowId id);
const DwarfTable* GetDwarfTable(RowId id);
const FallenAngleTable* GetFallenAngleTable(RowId id);
const BlackMarketTable* GetBlackMarketTable(RowId id);
const CampFireTable* GetCampFireTable(RowId id);
const WorldStautsTable* GetWorldStautsTable(RowId id);
const AbilityGroupTable* GetAbilityGroupTable(RowId id);
const AngleTable* GetAngleTable(RowId id);
const SlotGroupTable* GetSlotGroupTable(RowId id);
const WealthTable* GetWealthTable(RowId id);
const ShopTable* GetShopTable(RowId id);
const LocalStringTable* GetLocalStringTable(RowId id);
const VersionLocalStringTable* GetVersionLocalStringTable(RowId id);
const WorldTable* GetWorldTable(RowId id);

/// The stats of a kind of unit at a level (from 1), found through its UnitBaseTable and UnitStatusTable rows.
const UnitLevelUpTable* GetUnitLevel(int unitId, int level);

}  // namespace JTableHelper
}  // namespace VOzizevode
