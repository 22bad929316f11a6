#pragma once

#include "Services/Analytics.h"
#include "Services/Outages.h"
#include "Services/local/DataFolder.h"

namespace Services {

/// Notes each event as a line of "analytics.log" in the data folder, which keeps only the latest. Nothing is sent.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::size_t kMaxFileSize = 32 * 1024;

    LocalAnalytics(DataFolder folder, const Outages& outages) : m_folder(std::move(folder)), m_outages(outages) {}

    void LogEvent(const std::string& name) override;

private:
    DataFolder m_folder;
    const Outages& m_outages;
};

}  // namespace Services
