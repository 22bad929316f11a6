/*
 * Imitates a remote configuration service with a local file and switchable outages. Values pass
 * through two stages: Fetch fills m_fetched, and Activate copies that to m_active, where the
 * getters look before they turn to the defaults. A fetch thus changes no answer until Activate is
 * called.
 */
#include "Services/local/LocalRemoteSettings.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/scene/Runtime.h"

namespace Services {

void LocalRemoteSettings::CheckReadiness(std::function<void(const std::string& status)> done) {
    Engine::Post([this, done = std::move(done)] { done(m_outages.Has(Outage::Readiness) ? "unavailable" : ""); });
}

void LocalRemoteSettings::Fetch(std::function<void(bool succeeded)> done) {
    Engine::Post([this, done = std::move(done)] { done(!m_outages.Has(Outage::Remote) && ReadFile()); });
}

std::string LocalRemoteSettings::GetString(const std::string& key) const {
    for (const Values* values : {&m_active, &m_defaults}) {
        if (const auto entry = values->find(key); entry != values->end()) return entry->second;
    }
    return {};
}

double LocalRemoteSettings::GetDouble(const std::string& key) const {
    for (const Values* values : {&m_active, &m_defaults}) {
        const auto entry = values->find(key);
        if (entry == values->end()) continue;
        const std::string& text = entry->second;
        double number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a finite number. "12px" or "true" is passed over, so the default
        // gets its turn, and then 0.
        if (result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(number)) return number;
    }
    return 0;
}

bool LocalRemoteSettings::ReadFile() {
    const auto json = nlohmann::json::parse(m_folder.Read("remote.json").value_or("{}"), nullptr, false);
    // Leaving before the clear keeps the values of the last good fetch.
    if (!json.is_object()) return false;
    m_fetched.clear();
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) m_fetched[key] = value.get<std::string>();
        // Numbers and booleans are kept as their JSON text, such as "1.5" or "true"; GetDouble
        // parses the former again.
        if (value.is_number() || value.is_boolean()) m_fetched[key] = value.dump();
    }
    return true;
}

}  // namespace Services
