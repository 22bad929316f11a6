/*
 * Answers what the shop sells from its table rows and the player's profile. A box reaches its row
 * through OfferAt() by kind and position, so the order of the ids in `dicShop` decides which row
 * it gets.
 */
#include "Script/lobby/shop/Offers.h"

#include <algorithm>
#include <utility>

#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {

const ShopTable* OfferAt(SHOP_TYPE kind, int position) {
    const std::vector<int>& ids = CommonData::Instance().dicShop[kind];
    return position >= 0 && position < std::ssize(ids) ? JTableHelper::GetShopTable(ids[position]) : nullptr;
}

bool IsOnOffer(const ShopTable& package) {
    const auto& profile = CommonData::Instance();
    if (profile.IsBuyPackage.contains(package.m_nindex)) return false;
    // A package without a level or chapter condition is on offer at once, before `m_nLimitIdx` is
    // looked at.
    if (package.m_nConditionLv == 0 && package.m_nConditionChapter == 0) return true;
    if (package.m_nLimitIdx != 0 && !profile.IsBuyPackage.contains(package.m_nLimitIdx)) return false;
    // A level condition decides alone; the chapter counts when there is none.
    if (package.m_nConditionLv != 0) return profile.gameUserInfo->USER_LEVEL >= package.m_nConditionLv;

    const auto& chapters = profile.GetDicChapter();
    const auto chapter = chapters.find(package.m_nConditionChapter);
    // A chapter id that is not in the map keeps the package hidden.
    return chapter != chapters.end() && chapter->second.IsOpen;
}

std::string PriceLabel(const ShopTable& offer) {
    if (offer.m_nGoodsType == SHOP_TYPE::GOLD) return fmt::format("x{}", offer.m_nPriceRubyValue);
    if (offer.m_nPriceWonLocal != 0) return LocalText(offer.m_nPriceWonLocal);
    return GPGSMgr::Instance().GetLocalCost(offer.m_szGoogleCode);
}

const BoxKind* KindOf(GACHA_BOX type) {
    const auto* kind = std::ranges::find(kBoxKinds, type, &BoxKind::type);
    return kind == std::end(kBoxKinds) ? nullptr : kind;
}

}  // namespace VOzizevode
