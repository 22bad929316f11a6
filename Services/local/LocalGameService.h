#pragma once

#include "Services/Platform.h"
#include "Services/local/LocalPreferences.h"

namespace Services {

/// A player who exists on this machine only, with achievements in "achievements.json" of the data folder.
class LocalGameService final : public GameService {
public:
    LocalGameService(const DataFolder& folder, const Platform& platform)
        : m_platform(platform), m_progress(folder, "achievements.json") {}

    std::string Name() const override { return "Local Player"; }
    bool IsAvailable() const override { return !m_platform.outages.Has(Outage::SignIn); }
    bool IsSignedIn() const override { return m_signedIn && IsAvailable(); }
    void SignIn(Completion done) override;

    void ReportProgress(const std::string& id, double progress, Completion done) override;
    void ShowAchievements(Completion done) override;
    void LoadAchievements(ListCompletion done) override;
    void LoadAchievementDescriptions(ListCompletion done) override;
    int StepsToComplete(const std::string& id) const override;

private:
    /// Why achievements cannot be used now, or "".
    std::string Obstacle() const;
    std::vector<Achievement> AllAchievements() const;

    const Platform& m_platform;
    LocalPreferences m_progress;
    bool m_signedIn = false;
};

}  // namespace Services
