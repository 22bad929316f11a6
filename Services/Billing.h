#pragma once

#include <string>
#include <vector>

#include "Engine/core/Signal.h"

namespace Services {

struct Product {
    std::string name;        ///< What the game calls it.
    std::string identifier;  ///< What the store calls it.
    std::string price;       ///< As it is shown.
    bool once = false;       ///< It is owned for good, not used up.
};

struct Transaction {
    enum class State { Purchased, Failed, Restored, Refunded };

    std::string id;
    std::string productIdentifier;
    State state = State::Failed;
    bool verified = false;
    std::string error{};
};

/// Selling for money.
class Billing {
public:
    virtual ~Billing() = default;

    /// The products that are configured, known without asking the store.
    virtual const std::vector<Product>& Products() const = 0;
    virtual void RequestProducts() = 0;
    virtual bool IsPurchased(const std::string& identifier) const = 0;
    /// Shows the store's own sheet, with `title` on it. Always ends in `didFinishTransaction`, later.
    virtual void Buy(const Product& product, const std::string& title) = 0;

    /// The products, or the text of an error.
    Engine::Signal<const std::vector<Product>&, const std::string&> didFinishProductsRequest;
    Engine::Signal<const Transaction&> didFinishTransaction;
};

}  // namespace Services
