// The lobby's notification dots. Nothing of them is stored.
#pragma once

#include <set>

namespace VOzizevode {

enum class REDDOT_MAIN_TYPE { SHOP, VARUR, CHAPTER, ABILITY, LEVEL_GIFT };

enum class REDDOT_SUB_TYPE {
    SHOP_BASE,
    SHOP_GOLD_GACHA,
    SHOP_PLATINUM_GACHA,
    VARUR_ICON,
    VARUR_PIECE,
    CHAPTER_LEFT_GIFT,
    CHAPTER_RIGHT_GIFT,
    ABILITY_BASE,
};

/// Names one dot.
struct RedDotInfo {
    REDDOT_MAIN_TYPE _mainType{};
    REDDOT_SUB_TYPE _subType{};
    int IDX = 0;  ///< The unit id, for the dots of Varur.
};

struct RedDotData {
    bool LEVEL_GIFT = false;
    bool SHOP_BASE = false;  ///< The shop's menu button.
    bool GOLD_GACHA = false;
    bool PLATINUM_GACHA = false;
    bool VARUR_BASE = false;      ///< The Varur menu button.
    bool VARUR_DECK = false;      ///< The first tab of its page.
    bool VARUR_EXCHANGE = false;  ///< The exchange tab.
    std::set<int> VARUR_ICON;     ///< The units whose cards carry a dot.
    std::set<int> VARUR_PIECE;    ///< Those that carry one on the exchange page.
    bool CHAPTER_LEFT_GIFT = false;
    bool CHAPTER_RIGHT_GIFT = false;
    bool ABILITY_BASE = false;
};

}  // namespace VOzizevode
