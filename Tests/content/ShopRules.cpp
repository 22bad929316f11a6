// The rules of goods and offers.

#include "Services/ServiceSettings.h"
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

TEST_F(Content, OffersSoldForMoneyHaveTheirProducts) {
    const std::vector<Services::Product> products = Services::ServiceSettings::Load().products;
    for (const auto& offer : AllRows<ShopTable>()) {
        if (offer.m_nGoodsType != SHOP_TYPE::PACKAGE && offer.m_nGoodsType != SHOP_TYPE::RUBY) continue;
        const auto product = std::ranges::find(products, std::to_string(offer.m_nindex), &Services::Product::name);
        check.Expect(product != products.end() && product->identifier == offer.m_szGoogleCode, offer, "GoogleCode",
                     "is not the identifier of its product in Settings/Services.json");
    }
}

}  // namespace
}  // namespace VOzizevode
