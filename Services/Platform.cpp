/*
 * Fills the one Platform that Engine::System hands out with the local services. A filled `store`
 * is the mark that they run: an explicit start then refuses to run again, while GetPlatform starts
 * them itself only if the mark is missing.
 */
#include "Services/Platform.h"

#include "Engine/core/System.h"
#include "Services/local/LocalAdNetwork.h"
#include "Services/local/LocalAnalytics.h"
#include "Services/local/LocalBilling.h"
#include "Services/local/LocalDevice.h"
#include "Services/local/LocalGameService.h"
#include "Services/local/LocalPreferences.h"
#include "Services/local/LocalRemoteSettings.h"
#include "Services/local/SqliteSaveStore.h"

namespace Services {

void StartLocalServices(const LocalOptions& options) {
    Platform& platform = Engine::System<Platform>();
    if (platform.store) throw std::logic_error("the services are running already");
    const DataFolder folder(options.dataFolder);

    // Comes before `store` is set, so that a throw here leaves the services unstarted.
    platform.settings = ServiceSettings::Load();
    platform.store = std::make_unique<SqliteSaveStore>(folder, platform.outages);
    platform.preferences = std::make_unique<LocalPreferences>(folder, "preferences.json");
    platform.gameService = std::make_unique<LocalGameService>(folder, platform);
    // Advertisements and billing keep a reference to the platform, so they notice outages and a
    // `text` that are set later.
    platform.ads = std::make_unique<LocalAdNetwork>(platform);
    platform.billing = std::make_unique<LocalBilling>(platform);
    platform.remoteSettings = std::make_unique<LocalRemoteSettings>(folder, platform.outages);
    platform.analytics = std::make_unique<LocalAnalytics>(folder, platform.outages);
    platform.device = std::make_unique<LocalDevice>(options.language, options.launchesBrowser);
    platform.store->Initialise();
}

Platform& GetPlatform() {
    Platform& platform = Engine::System<Platform>();
    // The first call to this can fix the options for good: a StartLocalServices after it throws.
    if (!platform.store) StartLocalServices({});
    return platform;
}

}  // namespace Services
