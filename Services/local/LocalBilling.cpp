/*
 * Sells products through a sheet whose two buttons both lead to Finish, which picks the outcome
 * from the button and the current outages and emits one transaction. Ownership is a key in the
 * save store, written by Finish and looked up by IsPurchased.
 */
#include "Services/local/LocalBilling.h"

#include <fmt/core.h>

#include "Engine/scene/Runtime.h"
#include "Services/local/Overlay.h"
#include "Services/local/ServiceTexts.h"

namespace Services {

namespace {

std::string OwnedKey(const std::string& identifier) {
    // Saves contain this key, so another prefix would make owned products look unowned.
    return "OWNED_PRODUCT." + identifier;
}

}  // namespace

void LocalBilling::RequestProducts() {
    Engine::Post([this] {
        if (m_platform.outages.Has(Outage::Products))
            return didFinishProductsRequest.Emit({}, "the store does not answer");
        didFinishProductsRequest.Emit(Products(), "");
    });
}

bool LocalBilling::IsPurchased(const std::string& identifier) const {
    // Only the key's presence counts, not its value.
    return m_platform.store->GetString(OwnedKey(identifier)).has_value();
}

void LocalBilling::Buy(const Product& product, const std::string& title) {
    Overlay* sheet = Overlay::Open("PurchaseSheet");
    // Without a sheet the purchase ends as cancelled, since Buy promises a transaction.
    if (!sheet) return Engine::Post([this, product] { Finish(product, false); });

    sheet->SetText("txt_PurchaseTitle", m_platform.text(ServiceText::PurchaseTitle, 0));
    sheet->SetText("txt_PurchaseProduct", title);
    sheet->SetText("txt_PurchasePrice", product.price);
    sheet->SetText("txt_PurchaseNotice", m_platform.text(ServiceText::PurchaseNotice, 0));
    sheet->SetText("txt_PurchaseConfirm", m_platform.text(ServiceText::PurchaseConfirm, 0));
    sheet->SetText("txt_PurchaseCancel", m_platform.text(ServiceText::PurchaseCancel, 0));
    // The product is captured by value, because the caller's reference may be gone when the button
    // is pressed.
    sheet->CloseOn("btn_PurchaseConfirm", [this, product] { Finish(product, true); });
    sheet->CloseOn("btn_PurchaseCancel", [this, product] { Finish(product, false); });
}

void LocalBilling::Finish(const Product& product, bool confirmed) {
    // `state` keeps its default, Failed, so the first two branches below set only the error.
    Transaction transaction{
        .id = fmt::format("local-{}", ++m_transactionCount), .productIdentifier = product.identifier, .verified = true};
    if (!confirmed) {
        transaction.error = "cancelled";
    } else if (m_platform.outages.Has(Outage::Purchase)) {
        transaction.error = "the payment failed";
    } else if (m_platform.outages.Has(Outage::Verification)) {
        // Here the state is Purchased although the receipt failed, so a listener must look at
        // `verified` too. Ownership is not noted.
        transaction.state = Transaction::State::Purchased;
        transaction.verified = false;
        transaction.error = "the receipt is not valid";
    } else {
        transaction.state = Transaction::State::Purchased;
        // Written before the signal, so that listeners already find the product owned. One that is
        // used up leaves no key and can be bought again.
        if (product.once) m_platform.store->SetString(OwnedKey(product.identifier), "1");
    }
    didFinishTransaction.Emit(transaction);
}

}  // namespace Services
