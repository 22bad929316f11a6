/*
 * Describes the rows behind level-ups and event stages, whose links form two main chains.
 * LevelUpVarurTable leads through SlotGroupTable to the unit groups, and CampFireTable joins that
 * chain at its start. DwarfTable leads to AbilityGroupTable and on to the skill lists, as does
 * FallenAngleTable by way of AngleTable. The columns point into the row they were built from and
 * must not outlive it.
 */
#include "Script/tables/rows/EventTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

std::vector<Column> LevelUpVarurTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("SlotGroupInx2", m_nSlotGroupInx2).LinksTo("SlotGroupTable"),
        Column("SlotGroupInx3", m_nSlotGroupInx3).LinksTo("SlotGroupTable"),
    };
}

std::vector<Column> SlotGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("UnitGroupIdx", m_nUnitGroupIdx).LinksTo("UnitDropGroupTable"),
        Column("UnitGroupRate", m_nUnitGroupRate),
    };
}

// Despite its name, SlotGroupInx holds ids of AbilityGroupTable, not of SlotGroupTable.
std::vector<Column> DwarfTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("SlotGroupInx", m_nSlotGroupInx).LinksTo("AbilityGroupTable"),
    };
}

// CharacterGrowIdx is looked up in SkillListTable, although a CharacterGrowTable exists as well.
std::vector<Column> AbilityGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("CharacterGrowIdx", m_nCharacterGrowIdx).LinksTo("SkillListTable"),
        Column("CharacterGrowRate", m_nCharacterGrowRate),
    };
}

std::vector<Column> FallenAngleTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("MaxHPReducePer", m_nMaxHPReducePer),
        Column("AngleIdx", m_nAngleIdx).LinksTo("AngleTable"),
    };
}

std::vector<Column> AngleTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("LevelUpVarurIdx", m_nLevelUpVarurIdx),
        Column("AbilityGroupIdx", m_nAbilityGroupIdx).LinksTo("AbilityGroupTable"),
        Column("LevelUpVarurRate", m_nLevelUpVarurRate),
        Column("AbilityGroupRate", m_nAbilityGroupRate),
    };
}

// DropIdx enters the same DropTable that WaveTable uses for enemy drops, so a changed drop row can
// affect both.
std::vector<Column> BlackMarketTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("DropIdx", m_nDropIdx).LinksTo("DropTable"),
    };
}

std::vector<Column> CampFireTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("HPHeal", m_nHPHeal),
        Column("LevelUpVarurIdx", m_nLevelUpVarurIdx).LinksTo("LevelUpVarurTable"),
    };
}

}  // namespace VOzizevode
