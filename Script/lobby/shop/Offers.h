// The rules of the shop's offers: which row each one is, and which packages the player is shown.
#pragma once

#include "Script/player/PlayerTypes.h"
#include "Script/tables/JTableHelper.h"

namespace VOzizevode {

inline constexpr int kRubyPackCount = 6;
inline constexpr int kGoldPackCount = 3;

/// The row at that position among the offers of a kind, or null.
const ShopTable* OfferAt(SHOP_TYPE kind, int position);

/// Whether a package is on sale to the player now.
bool IsOnOffer(const ShopTable& package);

/// What an offer costs, as shown on it: rubies for a gold pack, else the row's own text of the price where it has one,
/// else the store's price, which is empty until the store has answered.
std::string PriceLabel(const ShopTable& offer);

/// What the code knows of one of the four boxes.
struct BoxKind {
    GACHA_BOX type;
    /// As in the names of its controls: "btn_GoldBox".
    std::string_view name;
    /// The enum's own name, for the log.
    std::string_view typeName;
    SHOP_TYPE offers;
    WealthType key;
    bool isBig;

    /// Among its `offers`.
    int Position() const { return isBig ? 1 : 0; }
    int Keys() const { return isBig ? 10 : 1; }
    int Draws() const { return isBig ? 11 : 1; }
    const ShopTable* Row() const { return OfferAt(offers, Position()); }
};

inline constexpr BoxKind kBoxKinds[] = {
    {GACHA_BOX::GOLD_BOX, "GoldBox", "GOLD_BOX", SHOP_TYPE::GACHA_GOLD, WealthType::KEY_GOLD, false},
    {GACHA_BOX::GOLD_BIG_BOX, "GoldBigBox", "GOLD_BIG_BOX", SHOP_TYPE::GACHA_GOLD, WealthType::KEY_GOLD, true},
    {GACHA_BOX::PLATINUM_BOX, "PlatinumBox", "PLATINUM_BOX", SHOP_TYPE::GACHA_PLATINUM, WealthType::KEY_PLATINUM,
     false},
    {GACHA_BOX::PLATINUM_BIG_BOX, "PlatinumBigBox", "PLATINUM_BIG_BOX", SHOP_TYPE::GACHA_PLATINUM,
     WealthType::KEY_PLATINUM, true},
};

/// Null for GACHA_BOX::NONE.
const BoxKind* KindOf(GACHA_BOX type);

}  // namespace VOzizevode
