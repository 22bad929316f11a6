/*
 * Pairs the fields of the account rows with their column names in the data file. Each Columns()
 * builds a fresh list of pointers into the row it is called on, so code that treats all tables
 * alike can read or fill the row without knowing its type. The list must be dropped before the row
 * moves or dies.
 */
#include "Script/tables/rows/AccountTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

// The quoted names are the file's own, so a spelling such as PeiceChange must change in both
// places or in neither.
std::vector<Column> AccountTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("MaxDeckCount", m_nMaxDeckCount),
        Column("EnergyChargeSec", m_nEnergyChargeSec),
        Column("EnergyChargeValue", m_nEnergyChargeValue),
        Column("ReviveCount", m_nReviveCount),
        Column("DefaultChapterIdx", m_nDefaultChapterIdx),
        Column("MaxMana", m_nMaxMana),
        Column("SuddenDeathSec", m_nSuddenDeathSec),
        Column("DefaultDeckIdx", m_nDefaultDeckIdx).LinksTo("DeckTable"),
        Column("ADRate", m_nADRate),
        Column("EnergyExpenseRuby", m_nEnergyExpenseRuby),
        Column("ADEnergyValue", m_nADEnergyValue),
        Column("CoinObjectRate", m_nCoinObjectRate),
        Column("PeiceChange", m_nPeiceChange),
        Column("GoldStoneCoinRate", m_nGoldStoneCoinRate),
        Column("MaxLevel", m_nMaxLevel),
    };
}

// Each ResultWealth array is one column whose Size() is 3, and the WealthTable link covers all
// three slots.
std::vector<Column> AccountLevelTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("AccountLevel", m_nAccountLevel),
        Column("NeedAccountExp", m_nNeedAccountExp),
        Column("ResultWealthIdx", m_nResultWealthIdx).LinksTo("WealthTable"),
        Column("ResultWealthCount", m_nResultWealthCount),
        Column("LevelMaxEnergy", m_nLevelMaxEnergy),
    };
}

std::vector<Column> AbilityPriceTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("Count", m_nCount),
        Column("Price", m_nPrice),
    };
}

std::vector<Column> LevelResultTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("Level", m_nLevel),
        Column("ResultWealthIdx", m_nResultWealthIdx).LinksTo("WealthTable"),
        Column("ResultWealthCount", m_nResultWealthCount),
    };
}

// LRType is an enumeration, so its column also carries the names of eSelectDirType, which
// ValueNamed() turns into numbers.
std::vector<Column> LRRewardTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("LRType", m_nLRType),
        Column("LCount", m_nLCount),
        Column("RCount", m_nRCount),
        Column("ResultWealthIdx", m_nResultWealthIdx).LinksTo("WealthTable"),
        Column("ResultWealthCount", m_nResultWealthCount),
    };
}

}  // namespace VOzizevode
