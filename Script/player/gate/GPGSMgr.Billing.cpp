/*
 * Sells shop offers through the platform's store. BuyItem matches a ShopTable id to a store
 * product, raises the loading popup and places the order; the answer arrives in
 * OnDidFinishTransaction, which closes the popup, grants the purchase and then announces it. The
 * flag m_purchasePending spans the two and keeps a second order from starting in between.
 */
#include <algorithm>

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ShopTables.h"
#include "Services/Platform.h"

namespace VOzizevode {

using Services::GetPlatform;
using Services::Product;
using Services::Transaction;

namespace {

// The field says what to search by: `name` holds the ShopTable id as text, `identifier` is the
// store's own key. The result points into the list and is not a copy.
const Product* FindProduct(std::string Product::*field, const std::string& value) {
    const std::vector<Product>& products = GetPlatform().billing->Products();
    const auto product = std::ranges::find(products, value, field);
    return product == products.end() ? nullptr : &*product;
}

/// What the store's sheet calls an offer.
std::string TitleOf(const ShopTable& offer) {
    // Ruby offers are named after the goods and their amount: a text "Ruby" and a value of 500
    // give "Ruby x500".
    if (offer.m_nGoodsType != SHOP_TYPE::RUBY) return LocalText(offer.m_nGoodsTitleLocalInx);
    const WealthTable* ruby = JTableHelper::GetWealthTable(WealthType::RUBY);
    return fmt::format("{} x{}", LocalText(ruby ? ruby->m_nlocalTableIdx : 0), offer.m_nWealthValue[0]);
}

}  // namespace

void GPGSMgr::RequestBillingProducts() {
    Log::Info("RequestBillingProducts");
    GetPlatform().billing->RequestProducts();
}

void GPGSMgr::OnDidFinishProductsRequest(const std::vector<Product>& products, const std::string& error) {
    Log::Info("OnDidFinishProductsRequest");
    if (!error.empty()) return Log::Warning("ERROR : {}", error);
    Log::Info("!!!! : {}", products.size());
    for (const Product& product : products) _dicShopCost.emplace(product.identifier, product.price);
}

std::string GPGSMgr::GetLocalCost(const std::string& id) const {
    const auto cost = _dicShopCost.find(id);
    // Also empty as long as the product list has not arrived.
    return cost == _dicShopCost.end() ? std::string() : cost->second;
}

void GPGSMgr::BuyItem(int id) {
    if (m_purchasePending) return;
    Services::Billing& billing = *GetPlatform().billing;
    const ShopTable* offer = JTableHelper::GetShopTable(id);
    const Product* product = FindProduct(&Product::name, std::to_string(id));
    // Only an order that the store takes waits behind the loading popup: nothing would close it for another.
    if (!offer || !product || billing.IsPurchased(product->identifier)) return;

    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_LOADING_POPUP_ON);
    // Set before Buy, so that an answer arriving during the call still finds the flag to clear.
    m_purchasePending = true;
    billing.Buy(*product, TitleOf(*offer));
}

void GPGSMgr::OnDidFinishTransaction(const Transaction& transaction) {
    // Comes ahead of the early returns below, so a failed or unverified transaction also frees the
    // shop and closes the popup.
    m_purchasePending = false;
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_LOADING_POPUP_CLOSE);
    Log::Info("OnDidFinishTransaction");
    if (!transaction.verified) return Log::Warning("ERROR : {}, ID : {}", transaction.error, transaction.id);
    if (transaction.state != Transaction::State::Purchased) return;
    // insert reports false for an id that is already in the set, so a transaction delivered twice
    // is granted once.
    if (!m_grantedTransactions.insert(transaction.id).second) return;

    const Product* product = FindProduct(&Product::identifier, transaction.productIdentifier);
    if (!product) return Log::Error("GPGSMgr - paid for the unknown product {}", transaction.productIdentifier);
    // Reverses the std::to_string in BuyItem, so product names must stay plain numbers. The grant
    // comes before the message because receivers expect it to be done.
    const Purchase purchase = CommonData::Instance().GrantPurchase(std::stoi(product->name));
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::PURCHASE_SUCCESS, purchase);
}

}  // namespace VOzizevode
