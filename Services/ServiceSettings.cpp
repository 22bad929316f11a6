/*
 * Reads what the game is registered as from one JSON asset into a plain struct. Single values come
 * first, section by section, then the products and achievements in the order of the asset.
 */
#include "Services/ServiceSettings.h"

#include "Engine/core/Json.h"

namespace Services {

using Engine::Json;

ServiceSettings ServiceSettings::Load() {
    const Json json = Json::Load("Settings/Services");
    ServiceSettings settings;

    const Json ads = json["ads"];
    ads.Read("appId", settings.adAppId);
    ads.Read("videoUnit", settings.videoUnit);
    ads.Read("interstitialUnit", settings.interstitialUnit);
    ads.Read("testVideoUnit", settings.testVideoUnit);
    ads.Read("testInterstitialUnit", settings.testInterstitialUnit);

    const Json pages = json["pages"];
    pages.Read("store", settings.storePage);
    pages.Read("terms", settings.termsPage);
    pages.Read("support", settings.supportPage);

    for (const Json& product : json["products"].Items()) {
        // `once` may be left out and is then false, so LocalBilling does not note the product as
        // owned.
        settings.products.push_back({product["name"].As<std::string>(), product["identifier"].As<std::string>(),
                                     product["price"].As<std::string>(), product.Get("once", false)});
    }
    for (const Json& entry : json["achievements"].Items()) {
        settings.achievements.push_back(
            {entry["id"].As<std::string>(), entry["text"].As<int>(), entry.Get("number", 0)});
    }
    // Must stay behind the last read, since it checks what the reads above have covered.
    json.CheckAllRead();
    return settings;
}

}  // namespace Services
