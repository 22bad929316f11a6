#pragma once

#include "Services/Platform.h"

namespace Services {

/// Sells the products of the settings without money, through a sheet that says so. What is owned for good is noted in
/// the save store, so that it is saved in one piece with what the game grants for it.
class LocalBilling final : public Billing {
public:
    explicit LocalBilling(const Platform& platform) : m_platform(platform) {}

    const std::vector<Product>& Products() const override { return m_platform.settings.products; }
    void RequestProducts() override;
    bool IsPurchased(const std::string& identifier) const override;
    void Buy(const Product& product, const std::string& title) override;

private:
    void Finish(const Product& product, bool confirmed);

    const Platform& m_platform;
    int m_transactionCount = 0;
};

}  // namespace Services
