#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Signal.h"

namespace Services {

struct AdRequest {
    std::string unit;
    /// These devices get test advertisements.
    std::vector<std::string> testDevices{};
};

/// A video that the player chooses to watch. `Show` uses up the loaded one and always ends in `closed`, after
/// `rewarded` if it was watched to the end.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Engine::Signal<> loaded;
    Engine::Signal<> failedToLoad;
    Engine::Signal<> opening;
    Engine::Signal<> started;
    Engine::Signal<> rewarded;
    Engine::Signal<> closed;
    Engine::Signal<> leavingApplication;
};

/// An advertisement between two scenes, good for one showing.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Engine::Signal<> closed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialise(const std::string& appId) = 0;
    virtual RewardedVideo& Video() = 0;
    virtual std::shared_ptr<Interstitial> CreateInterstitial(const std::string& unit) = 0;
};

}  // namespace Services
