/*
 * Maps the rows for goods and for shop offers to the columns of their table files. An offer can
 * point at goods both as its contents and as its price, and at another offer through LimitIdx.
 * Each call builds a new list around the fields of the row it is called on, so a field left out
 * here is one that the loader does not fill.
 */
#include "Script/tables/rows/ShopTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

std::vector<Column> WealthTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("IconName", m_szIconName).Short(),
        Column("ResourceName", m_szResourceName).Short(),
        Column("localTableIdx", m_nlocalTableIdx).LinksTo("LocalStringTable"),
        Column("PriceCoin", m_nPriceCoin),
        Column("PriceRuby", m_nPriceRuby),
    };
}

// LimitIdx links back to this same table, so its ids lie in band 604, from 604,000,000 to
// 604,999,999, while both goods columns take ids of band 603.
std::vector<Column> ShopTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("GoodsTitleLocalInx", m_nGoodsTitleLocalInx).LinksTo("LocalStringTable"),
        Column("GoodsNameLocalInx", m_nGoodsNameLocalInx).LinksTo("LocalStringTable"),
        Column("GoodsDescLocalInx", m_nGoodsDescLocalInx).LinksTo("LocalStringTable"),
        Column("GoodsType", m_nGoodsType),
        Column("IconName", m_szIconName),
        Column("DropTableIdx", m_nDropTableIdx).LinksTo("DropTable"),
        Column("DropTableValue", m_nDropTableValue),
        Column("WealthIdx", m_nWealthIdx).LinksTo("WealthTable"),
        Column("WealthValue", m_nWealthValue),
        Column("PriceWealthIdx", m_nPriceWealthIdx).LinksTo("WealthTable"),
        Column("PriceWealthValue", m_nPriceWealthValue),
        Column("PriceGoldValue", m_nPriceGoldValue),
        Column("PriceRubyValue", m_nPriceRubyValue),
        Column("PriceWonLocal", m_nPriceWonLocal).LinksTo("LocalStringTable"),
        Column("ConditionLv", m_nConditionLv),
        Column("ConditionChapter", m_nConditionChapter).LinksTo("ChapterTable"),
        Column("LimitIdx", m_nLimitIdx).LinksTo("ShopTable"),
        Column("GoogleCode", m_szGoogleCode),
        Column("AppleCode", m_szAppleCode),
    };
}

}  // namespace VOzizevode
