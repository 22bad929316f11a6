/*
 * Turns the word that a script uses for an outage into its enum value, by searching a small fixed
 * table.
 */
#include "Services/Outages.h"

#include <utility>

namespace Services {

std::optional<Outage> Outages::Named(std::string_view name) {
    // Nothing ties this table to the enum, so a new outage without a row here cannot be named.
    constexpr std::pair<std::string_view, Outage> kNames[] = {
        {"store", Outage::Store},
        {"sign-in", Outage::SignIn},
        {"achievements", Outage::Achievements},
        {"ads", Outage::Ads},
        {"products", Outage::Products},
        {"purchase", Outage::Purchase},
        {"verification", Outage::Verification},
        {"readiness", Outage::Readiness},
        {"remote", Outage::Remote},
        {"analytics", Outage::Analytics},
    };
    for (const auto& [known, outage] : kNames) {
        // The match is exact, case included: "Ads" gives nullopt.
        if (known == name) return outage;
    }
    return std::nullopt;
}

}  // namespace Services
