/*
 * Describes how a DropTable row leads to units and goods: its group columns name
 * UnitDropGroupTable and WealthDropGroupTable rows, which list the ids to draw from. The columns
 * point into their row and must not outlive it.
 */
#include "Script/tables/rows/DropTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

std::vector<Column> DropTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("UnitGroupIdx", m_nUnitGroupIdx).LinksTo("UnitDropGroupTable"),
        Column("WealthGroupIdx", m_nWealthGroupIdx).LinksTo("WealthDropGroupTable"),
        Column("UnitGroupRate", m_nUnitGroupRate),
        Column("WealthGroupRate", m_nWealthGroupRate),
    };
}

std::vector<Column> UnitDropGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("UnitIdx", m_nUnitIdx).LinksTo("UnitBaseTable"),
    };
}

// WealthValue holds amounts, not ids, so it carries no link.
std::vector<Column> WealthDropGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("WealthIdx", m_nWealthIdx).LinksTo("WealthTable"),
        Column("WealthValue", m_nWealthValue),
    };
}

}  // namespace VOzizevode
