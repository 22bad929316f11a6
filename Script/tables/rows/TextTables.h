// The tables of the texts shown to the player. Read them through LocalText().
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One text in every language.
struct LocalStringTable {
    static constexpr TableInfo kTable{"LocalStringTable", 900, Ids::Fixed};
    enum ItemCount { eGlobalString = 16 };

    int m_nindex = 0;
    Texts<eGlobalString> m_szGlobalString{};  ///< By LANGUAGE.

    std::vector<Column> Columns();
};

/// A text of the update dialog, which is needed before the other tables are loaded.
struct VersionLocalStringTable {
    static constexpr TableInfo kTable{"VersionLocalStringTable", 901, Ids::Fixed};
    enum ItemCount { eGlobalString = 16 };

    int m_nindex = 0;
    Texts<eGlobalString> m_szGlobalString{};  ///< By LANGUAGE.

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
