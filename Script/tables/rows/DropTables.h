// The tables that turn a drop id into Varur cards and goods.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One draw. Its weights share a scale of 10,000: the unit groups first, then the goods groups.
struct DropTable {
    static constexpr TableInfo kTable{"DropTable", 104, Ids::Free};
    enum ItemCount { eUnitGroupIdx = 4, eWealthGroupIdx = 4, eUnitGroupRate = 4, eWealthGroupRate = 4 };

    int m_nindex = 0;
    std::array<int, eUnitGroupIdx> m_nUnitGroupIdx{};      ///< UnitDropGroupTable ids.
    std::array<int, eWealthGroupIdx> m_nWealthGroupIdx{};  ///< WealthDropGroupTable ids.
    std::array<int, eUnitGroupRate> m_nUnitGroupRate{};
    std::array<int, eWealthGroupRate> m_nWealthGroupRate{};

    std::vector<Column> Columns();
};

/// Units of which a draw takes one, all equally likely.
struct UnitDropGroupTable {
    static constexpr TableInfo kTable{"UnitDropGroupTable", 105, Ids::Free};
    enum ItemCount { eUnitIdx = 20 };

    int m_nindex = 0;
    std::array<int, eUnitIdx> m_nUnitIdx{};  ///< UnitBaseTable ids. Packed from the first slot.

    std::vector<Column> Columns();
};

/// Amounts of goods of which a draw takes one, all equally likely.
struct WealthDropGroupTable {
    static constexpr TableInfo kTable{"WealthDropGroupTable", 106, Ids::Free};
    enum ItemCount { eWealthIdx = 10, eWealthValue = 10 };

    int m_nindex = 0;
    std::array<int, eWealthIdx> m_nWealthIdx{};  ///< WealthTable ids.
    std::array<int, eWealthValue> m_nWealthValue{};

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
