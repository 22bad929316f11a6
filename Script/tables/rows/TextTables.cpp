/*
 * Gives both text tables the same two columns: the id and sixteen optional strings, whose slots
 * follow LANGUAGE from GERMAN to HINDI.
 */
#include "Script/tables/rows/TextTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

std::vector<Column> LocalStringTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("GlobalString", m_szGlobalString),
    };
}

std::vector<Column> VersionLocalStringTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("GlobalString", m_szGlobalString),
    };
}

}  // namespace VOzizevode
