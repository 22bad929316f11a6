#pragma once

#include "Services/Outages.h"
#include "Services/RemoteSettings.h"
#include "Services/local/DataFolder.h"

namespace Services {

/// Fetches from "remote.json" in the data folder: one object of texts, numbers and booleans. Without the file a fetch
/// brings nothing; with a broken one it fails.
class LocalRemoteSettings final : public RemoteSettings {
public:
    LocalRemoteSettings(DataFolder folder, const Outages& outages) : m_folder(std::move(folder)), m_outages(outages) {}

    void CheckReadiness(std::function<void(const std::string& status)> done) override;
    void SetDefaults(Values defaults) override { m_defaults = std::move(defaults); }
    void Fetch(std::function<void(bool succeeded)> done) override;
    void Activate() override { m_active = m_fetched; }
    std::string GetString(const std::string& key) const override;
    double GetDouble(const std::string& key) const override;

private:
    bool ReadFile();

    DataFolder m_folder;
    const Outages& m_outages;
    Values m_defaults;
    Values m_fetched;
    Values m_active;
};

}  // namespace Services
