/*
 * Adds a timestamped line per event by reading the whole log, appending and writing it back.
 */
#include "Services/local/LocalAnalytics.h"

#include <fmt/chrono.h>

#include "Engine/core/Time.h"

namespace Services {

namespace {

constexpr std::string_view kFileName = "analytics.log";

std::string Timestamp() {
    constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
    // Moves the ticks to the 1970 epoch; gmtime then formats them without a further zone shift.
    const std::time_t localSeconds = Engine::Time::WallTicks() / Engine::Time::kTicksPerSecond - kSecondsBefore1970;
    return fmt::format("{:%F %T}", fmt::gmtime(localSeconds));
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name) {
    if (m_outages.Has(Outage::Analytics)) return;
    std::string lines = fmt::format("{}{} {}\n", m_folder.Read(kFileName).value_or(""), Timestamp(), name);
    // Cuts at a line end: at 32,800 bytes the search starts at 32 and drops everything through the
    // next newline.
    if (lines.size() > kMaxFileSize) lines.erase(0, lines.find('\n', lines.size() - kMaxFileSize) + 1);
    m_folder.Write(kFileName, lines);
}

}  // namespace Services
