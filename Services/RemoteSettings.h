#pragma once

#include <functional>
#include <map>
#include <string>

namespace Services {

/// Named values that can change without a new version of the game. Every completion is called later.
class RemoteSettings {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteSettings() = default;

    /// Whether this service and analytics can work on the device: `done` gets "" or what is wrong.
    virtual void CheckReadiness(std::function<void(const std::string& status)> done) = 0;
    virtual void SetDefaults(Values defaults) = 0;
    /// Always asks anew, and always completes. What it brings counts only after `Activate`.
    virtual void Fetch(std::function<void(bool succeeded)> done) = 0;
    virtual void Activate() = 0;

    /// The active value, else the default, else "" or 0.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
};

}  // namespace Services
