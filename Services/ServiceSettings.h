#pragma once

#include <string>
#include <vector>

#include "Services/Billing.h"

namespace Services {

/// What the game is registered as with its services: Assets/Settings/Services.json.
struct ServiceSettings {
    struct AchievementEntry {
        std::string id;
        int text = 0;    ///< Its title's text id.
        int number = 0;  ///< Fills the title's {0}.
    };

    /// Throws a `ContentError` when the file is faulty.
    static ServiceSettings Load();

    std::string adAppId;
    std::string videoUnit;
    std::string interstitialUnit;
    std::string testVideoUnit;
    std::string testInterstitialUnit;

    std::string storePage;
    std::string termsPage;
    std::string supportPage;

    std::vector<Product> products;
    std::vector<AchievementEntry> achievements;
};

}  // namespace Services
