// The tables of the account: its settings, levels, ability prices and gifts.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// The game's settings (TABLE_IDX::ACCOUNT_TABLE) and the piece exchanges (ACCOUNT_TABLE_IDX). Shares and chances are
/// in parts of 10,000.
struct AccountTable {
    static constexpr TableInfo kTable{"AccountTable", 204, Ids::Fixed};

    int m_nindex = 0;
    int m_nMaxDeckCount = 0;       ///< Unused.
    int m_nEnergyChargeSec = 0;    ///< Seconds for one refill of stamina.
    int m_nEnergyChargeValue = 0;  ///< Stamina in one refill.
    int m_nReviveCount = 0;        ///< Unused.
    int m_nDefaultChapterIdx = 0;  ///< Unused.
    int m_nMaxMana = 0;            ///< Unused.
    int m_nSuddenDeathSec = 0;     ///< Unused.
    int m_nDefaultDeckIdx = 0;     ///< DeckTable id. What a new player owns.
    int m_nADRate = 0;             ///< Chance that a death offers revival for an advertisement.
    int m_nEnergyExpenseRuby = 0;  ///< Price of a full bar of stamina.
    int m_nADEnergyValue = 0;      ///< Share of the stamina cap that an advertisement gives.
    int m_nCoinObjectRate = 0;     ///< Chance that an enemy carries a coin.
    int m_nPeiceChange = 0;        ///< Pieces spent on one exchange for a card.
    int m_nGoldStoneCoinRate = 0;  ///< Share of a gold stone's hit points that one coin stands for.
    int m_nMaxLevel = 0;           ///< Highest account level.

    std::vector<Column> Columns();
};

/// One account level; see AccountLevelId().
struct AccountLevelTable {
    static constexpr TableInfo kTable{"AccountLevelTable", 202, Ids::Fixed};
    enum ItemCount { eResultWealthIdx = 3, eResultWealthCount = 3 };

    int m_nindex = 0;
    int m_nAccountLevel = 0;                                 ///< Unused.
    int m_nNeedAccountExp = 0;                               ///< Total experience that completes the level.
    std::array<int, eResultWealthIdx> m_nResultWealthIdx{};  ///< WealthTable ids. Given on reaching it.
    std::array<int, eResultWealthCount> m_nResultWealthCount{};
    int m_nLevelMaxEnergy = 0;  ///< Stamina cap.

    std::vector<Column> Columns();
};

/// The price of the next ability upgrade; see AbilityPriceId().
struct AbilityPriceTable {
    static constexpr TableInfo kTable{"AbilityPriceTable", 108, Ids::Fixed};

    int m_nindex = 0;
    int m_nCount = 0;  ///< Unused.
    int m_nPrice = 0;  ///< Gold.

    std::vector<Column> Columns();
};

/// A gift for reaching an account level.
struct LevelResultTable {
    static constexpr TableInfo kTable{"LevelResultTable", 203, Ids::Fixed};
    enum ItemCount { eResultWealthIdx = 3, eResultWealthCount = 3 };

    int m_nindex = 0;
    int m_nLevel = 0;
    std::array<int, eResultWealthIdx> m_nResultWealthIdx{};  ///< WealthTable ids.
    std::array<int, eResultWealthCount> m_nResultWealthCount{};

    std::vector<Column> Columns();
};

/// A gift for taking one branch of the crossroads often enough.
struct LRRewardTable {
    static constexpr TableInfo kTable{"LRRewardTable", 205, Ids::Fixed};
    enum ItemCount { eResultWealthIdx = 3, eResultWealthCount = 3 };

    int m_nindex = 0;
    eSelectDirType m_nLRType{};
    int m_nLCount = 0;                                       ///< Picks needed for a left gift.
    int m_nRCount = 0;                                       ///< Picks needed for a right gift.
    std::array<int, eResultWealthIdx> m_nResultWealthIdx{};  ///< WealthTable ids.
    std::array<int, eResultWealthCount> m_nResultWealthCount{};

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
