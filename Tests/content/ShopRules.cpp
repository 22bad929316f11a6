// The rules of goods and offers.

#include "Script/UI/Popup/lobby/UIPopup_Package.h"
#include "Script/lobby/shop/Offers.h"
#include "Services/ServiceSettings.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

// Keeps the order of the table, on which the rising packs and the positions of the boxes depend.
std::vector<ShopTable> OffersOf(SHOP_TYPE kind) {
    std::vector<ShopTable> offers;
    for (const auto& offer : AllRows<ShopTable>()) {
        if (offer.m_nGoodsType == kind) offers.push_back(offer);
    }
    return offers;
}

TEST_F(Content, GoodsAndOffersHaveTheirAssets) {
    check.ExpectRows<WealthTable>(WealthType::STAMINA, WealthType::PIECE_LEGEND);
    for (const auto& goods : AllRows<WealthTable>()) {
        check.ExpectSprite(goods, "IconName", goods.m_szIconName);
        check.ExpectTemplate(goods, "ResourceName", "Prefabs/Object/", goods.m_szResourceName);
    }
    for (const auto& offer : AllRows<ShopTable>()) check.ExpectSprite(offer, "IconName", offer.m_szIconName);
}

TEST_F(Content, OffersSoldForMoneyHaveTheirProducts) {
    // Held in a variable of its own because the iterators found below point into it.
    const std::vector<Services::Product> products = Services::ServiceSettings::Load().products;
    for (const auto& offer : AllRows<ShopTable>()) {
        // Other kinds of offer need no product, so their code is not looked at.
        if (offer.m_nGoodsType != SHOP_TYPE::PACKAGE && offer.m_nGoodsType != SHOP_TYPE::RUBY) continue;
        // A product is found by the offer's row id written as text, and its identifier must then
        // equal the offer's code. The test for end comes first, as there is nothing to read there.
        const auto product = std::ranges::find(products, std::to_string(offer.m_nindex), &Services::Product::name);
        check.Expect(product != products.end() && product->identifier == offer.m_szGoogleCode, offer, "GoogleCode",
                     "is not the identifier of its product in Settings/Services.json");
    }
}

TEST_F(Content, PacksFillTheirShelvesInAscendingOrder) {
    for (const auto& [kind, count] : {std::pair{SHOP_TYPE::RUBY, kRubyPackCount}, {SHOP_TYPE::GOLD, kGoldPackCount}}) {
        const std::vector<ShopTable> packs = OffersOf(kind);
        // A wrong count does not end the test, so the packs that are there are still judged.
        EXPECT_EQ(std::ssize(packs), count);
        int amount = 0;
        int price = 0;
        for (const ShopTable& pack : packs) {
            // exchange keeps this pack's amount for the next one and returns the last. The first
            // pack must give more than 0, and amounts of 100, 300, 300 fail at the third.
            check.Expect(std::exchange(amount, pack.m_nWealthValue[0]) < pack.m_nWealthValue[0], pack, "WealthValue",
                         "must rise");
            // The price in rubies is compared for gold packs only.
            if (kind != SHOP_TYPE::GOLD) continue;
            check.Expect(std::exchange(price, pack.m_nPriceRubyValue) < pack.m_nPriceRubyValue, pack, "PriceRubyValue",
                         "must rise");
        }
    }
}

TEST_F(Content, BoxesCostAndGiveWhatTheirButtonsSay) {
    for (const BoxKind& kind : kBoxKinds) {
        const std::vector<ShopTable> boxes = OffersOf(kind.offers);
        // Has to stop the test, because the position below would otherwise reach past a list that
        // is too short.
        ASSERT_EQ(boxes.size(), 2U) << kind.name;
        // Of the two offers of a kind, only the one at the box's own position is compared with it.
        const ShopTable& box = boxes[kind.Position()];
        check.Expect(box.m_nDropTableIdx != 0, box, "DropTableIdx", "is missing");
        check.Expect(box.m_nDropTableValue == kind.Draws(), box, "DropTableValue", "is not the draws of its box");
        // The kind of key and the number of keys are judged together, so either can cause this
        // fault.
        check.Expect(box.m_nPriceWealthIdx == ToInt(kind.key) && box.m_nPriceWealthValue == kind.Keys(), box,
                     "PriceWealthIdx", "is not the keys that its box takes");
        // One price, in gold or in rubies, is enough beside the keys.
        check.Expect(box.m_nPriceGoldValue > 0 || box.m_nPriceRubyValue > 0, box, "PriceRubyValue", "is missing");
    }
}

TEST_F(Content, PackagesFitTheirPopupAndUseEveryCondition) {
    const std::vector<ShopTable> packages = OffersOf(SHOP_TYPE::PACKAGE);
    EXPECT_GE(packages.size(), 4U);
    for (const auto condition :
         {&ShopTable::m_nConditionLv, &ShopTable::m_nConditionChapter, &ShopTable::m_nLimitIdx}) {
        // Each condition column must be set in at least one package, so that none of the three
        // goes without an example in the content.
        EXPECT_TRUE(std::ranges::any_of(packages, [&](const ShopTable& package) { return package.*condition != 0; }));
    }
    for (const ShopTable& package : packages) {
        // Empty goods slots take no room. Three draws and two goods need five slots in the popup.
        const auto goods = std::ranges::count_if(package.m_nWealthIdx, [](int id) { return id != 0; });
        check.Expect(package.m_nDropTableValue + goods <= UIPopup_Package::kSlotCount, package, "DropTableValue",
                     "gives more results than the popup has slots");
        // A limit alone fails; the same limit with a level or a chapter passes.
        check.Expect(package.m_nLimitIdx == 0 || package.m_nConditionLv != 0 || package.m_nConditionChapter != 0,
                     package, "LimitIdx", "counts only beside a level or a chapter");
    }
}

TEST_F(Content, TheShopGivesNoCardsAsGoods) {
    for (const auto& offer : AllRows<ShopTable>()) {
        check.ExpectNoCards(offer, "WealthIdx", offer.m_nWealthIdx);
        const DropTable* drop = JTableHelper::GetDropTable(offer.m_nDropTableIdx);
        // An offer may have no drop. A link that leads nowhere is a matter for LinksLeadToRows.
        if (!drop) continue;
        // Goods can also come out of a draw, so each group that the drop names is searched as well
        // as the offer itself.
        for (const int id : drop->m_nWealthGroupIdx) {
            const WealthDropGroupTable* group = JTableHelper::GetWealthDropGroupTable(id);
            // The fault is put on the group's row, and a group shared by several offers is
            // reported for each of them.
            if (group) check.ExpectNoCards(*group, "WealthIdx", group->m_nWealthIdx);
        }
    }
}

}  // namespace
}  // namespace VOzizevode
