// The rules of goods and offers.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, GoodsAndOffersHaveTheirAssets) {
    check.ExpectRows<WealthTable>(WealthType::STAMINA, WealthType::PIECE_LEGEND);
    for (const auto& goods : AllRows<WealthTable>()) {
        check.ExpectSprite(goods, "IconName", goods.m_szIconName);
        check.ExpectTemplate(goods, "ResourceName", "Prefabs/Object/", goods.m_szResourceName);
    }
    for (const auto& offer : AllRows<ShopTable>()) check.ExpectSprite(offer, "IconName", offer.m_szIconName);
}

}  // namespace
}  // namespace VOzizevode
