#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Services/AdNetwork.h"
#include "Services/Analytics.h"
#include "Services/Billing.h"
#include "Services/Device.h"
#include "Services/GameService.h"
#include "Services/Outages.h"
#include "Services/Preferences.h"
#include "Services/RemoteSettings.h"
#include "Services/SaveStore.h"
#include "Services/ServiceSettings.h"

namespace Services {

/// One of each service, for as long as the runtime lives. Services answer on the main loop, never inside the call.
struct Platform {
    ServiceSettings settings;
    Outages outages;
    /// Gives the services' own screens their words: a text id, and a number for its {0}. The game sets it.
    std::function<std::string(int textId, int number)> text = [](int, int) { return std::string(); };

    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<GameService> gameService;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<Billing> billing;
    std::unique_ptr<RemoteSettings> remoteSettings;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Device> device;
};

struct LocalOptions {
    /// Where the save and the services' other files live. Empty keeps nothing.
    std::string dataFolder{};
    /// The device's locale; when absent, the environment's.
    std::optional<std::string> language = "en";
    /// Without this an address that is opened is only logged.
    bool launchesBrowser = false;
};

/// Starts the local services, which work offline. Call it once, before the game is launched. Throws a `StartupError`
/// when the save cannot be used, as when another game has it open.
void StartLocalServices(const LocalOptions& options);

/// The running services. If none were started, these are local ones that keep nothing.
Platform& GetPlatform();

}  // namespace Services
