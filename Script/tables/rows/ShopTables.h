// The tables of the goods that the game knows and the offers that sell them.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One kind of goods; the ids are the values of WealthType.
struct WealthTable {
    static constexpr TableInfo kTable{"WealthTable", 603, Ids::Fixed};

    int m_nindex = 0;
    std::string m_szIconName{};
    std::string m_szResourceName{};  ///< Template of its drop, under "Prefabs/Object/".
    int m_nlocalTableIdx = 0;        ///< Text id.
    int m_nPriceCoin = 0;            ///< Price at the black market.
    int m_nPriceRuby = 0;            ///< Above 0, it is sold for rubies instead.

    std::vector<Column> Columns();
};

/// One offer. Its id, in decimal, is also the name of its billing product.
struct ShopTable {
    static constexpr TableInfo kTable{"ShopTable", 604, Ids::Fixed};
    enum ItemCount { eWealthIdx = 3, eWealthValue = 3 };

    int m_nindex = 0;
    int m_nGoodsTitleLocalInx = 0;  ///< Text id.
    int m_nGoodsNameLocalInx = 0;   ///< Text id.
    int m_nGoodsDescLocalInx = 0;   ///< Text id.
    SHOP_TYPE m_nGoodsType{};
    std::string m_szIconName{};
    int m_nDropTableIdx = 0;                     ///< DropTable id.
    int m_nDropTableValue = 0;                   ///< Number of draws.
    std::array<int, eWealthIdx> m_nWealthIdx{};  ///< WealthTable ids.
    std::array<int, eWealthValue> m_nWealthValue{};
    int m_nPriceWealthIdx = 0;  ///< WealthTable id. The key that opens a box.
    int m_nPriceWealthValue = 0;
    int m_nPriceGoldValue = 0;  ///< 0: the ruby price applies.
    int m_nPriceRubyValue = 0;
    int m_nPriceWonLocal = 0;      ///< Text id.
    int m_nConditionLv = 0;        ///< Level from which a package is shown.
    int m_nConditionChapter = 0;   ///< ChapterTable id. Without a level: the chapter that must be open.
    int m_nLimitIdx = 0;           ///< ShopTable id. With either condition: the package to buy first.
    std::string m_szGoogleCode{};  ///< The store's identifier of the product.
    std::string m_szAppleCode{};   ///< Unused.

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
