// The container type of each table, and the order in which the global ones are loaded.
#pragma once

#include "Script/tables/ContainerBase.h"
#include "Script/tables/JTableHelper.h"

namespace VOzizevode {

using JUnitBaseTable = ContainerBase<UnitBaseTable>;
using JUnitStateTable = ContainerBase<UnitStateTable>;
using JCharacterGrowTable = ContainerBase<CharacterGrowTable>;
using JDeckTable = ContainerBase<DeckTable>;
using JDropTable = ContainerBase<DropTable>;
using JUnitDropGroupTable = ContainerBase<UnitDropGroupTable>;
using JWealthDropGroupTable = ContainerBase<WealthDropGroupTable>;
using JUnitStatusTable = ContainerBase<UnitStatusTable>;
using JAbilityPriceTable = ContainerBase<AbilityPriceTable>;
using JUnitLevelUpTable = ContainerBase<UnitLevelUpTable>;
using JUnitGradeTable = ContainerBase<UnitGradeTable>;
using JSkillTable = ContainerBase<SkillTable>;
using JSkillListTable = ContainerBase<SkillListTable>;
using JSkillGroupTable = ContainerBase<SkillGroupTable>;
using JObjectActorTable = ContainerBase<ObjectActorTable>;
using JConditionTable = ContainerBase<ConditionTable>;
using JAnimationTable = ContainerBase<AnimationTable>;
using JCharacterLevelTable = ContainerBase<CharacterLevelTable>;
using JAccountLevelTable = ContainerBase<AccountLevelTable>;
using JLevelResultTable = ContainerBase<LevelResultTable>;
using JAccountTable = ContainerBase<AccountTable>;
using JLRRewardTable = ContainerBase<LRRewardTable>;
using JSoundTable = ContainerBase<SoundTable>;
using JSoundGroupTable = ContainerBase<SoundGroupTable>;
using JChapterTable = ContainerBase<ChapterTable>;
using JWorldGroupTable = ContainerBase<WorldGroupTable>;
using JWaveGroupTable = ContainerBase<WaveGroupTable>;
using JWaveTable = ContainerBase<WaveTable>;
using JLevelUpVarurTable = ContainerBase<LevelUpVarurTable>;
using JDwarfTable = ContainerBase<DwarfTable>;
using JFallenAngleTable = ContainerBase<FallenAngleTable>;
using JBlackMarketTable = ContainerBase<BlackMarketTable>;
using JCampFireTable = ContainerBase<CampFireTable>;
using JWorldStautsTable = ContainerBase<WorldStautsTable>;
using JAbilityGroupTable = ContainerBase<AbilityGroupTable>;
using JAngleTable = ContainerBase<AngleTable>;
using JSlotGroupTable = ContainerBase<SlotGroupTable>;
using JWealthTable = ContainerBase<WealthTable>;
using JShopTable = ContainerBase<ShopTable>;
using JLocalStringTable = ContainerBase<LocalStringTable>;
using JVersionLocalStringTable = ContainerBase<VersionLocalStringTable>;
using JWorldTable = ContainerBase<WorldTable>;

// The position of each global table in the list that JDataTableMgr::LoadAll fills. GetTableByIndex
// uses the value as a plain index, so the order here must be the order in which GlobalTables goes
// through its row types. Two swapped entries would still build, since only the total is checked,
// and UnLoadTable would then empty the wrong container. FindRow and AllRows do not depend on these
// values; they look a table up by the address of its row class's kTable.
enum class TABLEINDEX {
    // The first value has to stay 0, because the list is filled from its front without gaps.
    eTableType_UnitBaseTable,
    eTableType_UnitStateTable,
    eTableType_CharacterGrowTable,
    eTableType_DeckTable,
    eTableType_DropTable,
    eTableType_UnitDropGroupTable,
    eTableType_WealthDropGroupTable,
    eTableType_UnitStatusTable,
    eTableType_AbilityPriceTable,
    eTableType_UnitLevelUpTable,
    eTableType_UnitGradeTable,
    eTableType_SkillTable,
    eTableType_SkillListTable,
    eTableType_SkillGroupTable,
    eTableType_ObjectActorTable,
    eTableType_ConditionTable,
    eTableType_AnimationTable,
    eTableType_CharacterLevelTable,
    eTableType_AccountLevelTable,
    eTableType_LevelResultTable,
    eTableType_AccountTable,
    eTableType_LRRewardTable,
    eTableType_SoundTable,
    eTableType_SoundGroupTable,
    // Position 24. Its rows name the world group for a floor and the chapters that a win opens.
    eTableType_ChapterTable,
    eTableType_WorldGroupTable,
    eTableType_WaveGroupTable,
    eTableType_WaveTable,
    eTableType_LevelUpVarurTable,
    eTableType_DwarfTable,
    eTableType_FallenAngleTable,
    eTableType_BlackMarketTable,
    eTableType_CampFireTable,
    eTableType_WorldStautsTable,
    eTableType_AbilityGroupTable,
    eTableType_AngleTable,
    eTableType_SlotGroupTable,
    eTableType_WealthTable,
    eTableType_ShopTable,
    // Position 39, the last table. VersionLocalStringTable and WorldTable have container types but
    // no value here, because they are loaded and registered on their own and do not enter the
    // indexed list.
    eTableType_LocalStringTable,
    // The number of tables, 40, and not a table itself. A new table goes before it, at the same
    // place as in GlobalTables. Used as an index it lies one past the end, for which
    // GetTableByIndex returns null.
    eTableType_Max,
};

}  // namespace VOzizevode
