// The tables of the choices between battles: level-up reels, dwarf shop, fallen angel, black market, camp fire.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// A Varur level-up offer. Its first reel always shows the run's deck.
struct LevelUpVarurTable {
    static constexpr TableInfo kTable{"LevelUpVarurTable", 510, Ids::Free};

    int m_nindex = 0;
    int m_nSlotGroupInx2 = 0;  ///< SlotGroupTable id.
    int m_nSlotGroupInx3 = 0;  ///< SlotGroupTable id.

    std::vector<Column> Columns();
};

/// The unit groups of one reel, with weights out of 10,000.
struct SlotGroupTable {
    static constexpr TableInfo kTable{"SlotGroupTable", 517, Ids::Free};
    enum ItemCount { eUnitGroupIdx = 5, eUnitGroupRate = 5 };

    int m_nindex = 0;
    std::array<int, eUnitGroupIdx> m_nUnitGroupIdx{};  ///< UnitDropGroupTable ids.
    std::array<int, eUnitGroupRate> m_nUnitGroupRate{};

    std::vector<Column> Columns();
};

/// A dwarf shop.
struct DwarfTable {
    static constexpr TableInfo kTable{"DwarfTable", 511, Ids::Free};
    enum ItemCount { eSlotGroupInx = 3 };

    int m_nindex = 0;
    std::array<int, eSlotGroupInx> m_nSlotGroupInx{};  ///< AbilityGroupTable ids. One for each reel.

    std::vector<Column> Columns();
};

/// A weighted list of in-run abilities.
struct AbilityGroupTable {
    static constexpr TableInfo kTable{"AbilityGroupTable", 515, Ids::Free};
    enum ItemCount { eCharacterGrowIdx = 20, eCharacterGrowRate = 20 };

    int m_nindex = 0;
    std::array<int, eCharacterGrowIdx> m_nCharacterGrowIdx{};    ///< SkillListTable ids.
    std::array<int, eCharacterGrowRate> m_nCharacterGrowRate{};  ///< The first weight of 0 ends the list.

    std::vector<Column> Columns();
};

/// A fallen angel's bargain.
struct FallenAngleTable {
    static constexpr TableInfo kTable{"FallenAngleTable", 512, Ids::Free};

    int m_nindex = 0;
    int m_nMaxHPReducePer = 0;  ///< Its price, in parts of 10,000 of the avatar's maximum hit points.
    int m_nAngleIdx = 0;        ///< AngleTable id.

    std::vector<Column> Columns();
};

/// The outcomes of a bargain, with weights out of 10,000.
struct AngleTable {
    static constexpr TableInfo kTable{"AngleTable", 516, Ids::Free};

    int m_nindex = 0;
    int m_nLevelUpVarurIdx = 0;   ///< Unused.
    int m_nAbilityGroupIdx = 0;   ///< AbilityGroupTable id.
    int m_nLevelUpVarurRate = 0;  ///< Of the outcome without an ability.
    int m_nAbilityGroupRate = 0;

    std::vector<Column> Columns();
};

/// A black market.
struct BlackMarketTable {
    static constexpr TableInfo kTable{"BlackMarketTable", 513, Ids::Free};

    int m_nindex = 0;
    int m_nDropIdx = 0;  ///< DropTable id. One draw gives the offer.

    std::vector<Column> Columns();
};

/// A camp fire.
struct CampFireTable {
    static constexpr TableInfo kTable{"CampFireTable", 514, Ids::Free};

    int m_nindex = 0;
    int m_nHPHeal = 0;           ///< Parts of 10,000 of the maximum that a rest or a repair restores.
    int m_nLevelUpVarurIdx = 0;  ///< LevelUpVarurTable id.

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
