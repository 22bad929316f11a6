#pragma once

#include <optional>
#include <set>
#include <string_view>

namespace Services {

enum class Outage { Store, SignIn, Achievements, Ads, Products, Purchase, Verification, Readiness, Remote, Analytics };

/// The local services that fail on purpose, so that tests and scripts can see what the game does then.
class Outages {
public:
    void Begin(Outage outage) { m_active.insert(outage); }
    void End(Outage outage) { m_active.erase(outage); }
    bool Has(Outage outage) const { return m_active.contains(outage); }

    /// From its name in a script: "sign-in".
    static std::optional<Outage> Named(std::string_view name);

private:
    std::set<Outage> m_active;
};

}  // namespace Services
