/*
 * Plays the part of an online achievement service with the list from the platform's settings and
 * progress kept in a local file. Requests for achievements first ask Obstacle, which turns a
 * missing sign-in or a simulated outage into an error text; an empty text means success. SignIn
 * therefore has to finish before progress can be reported or shown. Results go back through posted
 * callbacks, except that the achievements screen answers when the player closes it.
 */
#include "Services/local/LocalGameService.h"

#include <fmt/core.h>

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/Runtime.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/layout/Layout.h"
#include "Services/local/Overlay.h"
#include "Services/local/ServiceTexts.h"

namespace Services {

using namespace Engine;

namespace {

constexpr int kComplete = 100;

bool IsEarned(const Achievement& achievement) {
    return achievement.progress >= kComplete;
}

void AddRow(Node& list, const Achievement& achievement) {
    const char* look = IsEarned(achievement) ? "Prefabs/Services/AchievementEarned" : "Prefabs/Services/Achievement";
    if (const Node* row = Instantiate(look, &list)) row->GetComponentInChildren<Label>()->SetText(achievement.title);
}

}  // namespace

void LocalGameService::SignIn(Completion done) {
    Post([this, done = std::move(done)] {
        // The flag is set in the posted job, so a report made before that job has run still meets
        // "not signed in".
        m_signedIn = IsAvailable();
        done(m_signedIn ? "" : "the service is not available");
    });
}

void LocalGameService::ReportProgress(const std::string& id, double progress, Completion done) {
    // An unknown id is reported as such even when nobody is signed in.
    std::string error = StepsToComplete(id) > 0 ? Obstacle() : "unknown achievement";
    if (error.empty()) {
        // The cast cuts the fraction off: 99.9 is stored as 99 and does not yet count as earned.
        const int percent = static_cast<int>(std::clamp<double>(progress, 0, kComplete));
        // Progress never goes back: a report of 40 after 60 stores 60 again, which SetInt sees as
        // no change and does not write.
        m_progress.SetInt(id, std::max(percent, m_progress.GetInt(id)));
    }
    Post([done = std::move(done), error = std::move(error)] { done(error); });
}

void LocalGameService::ShowAchievements(Completion done) {
    const std::string error = Obstacle();
    Overlay* view = error.empty() ? Overlay::Open("AchievementsView") : nullptr;
    if (!view) return Post([done = std::move(done), error] { done(error); });

    const std::vector<Achievement> achievements = AllAchievements();
    view->SetText("txt_AchievementsTitle", m_platform.text(ServiceText::AchievementsTitle, 0));
    view->SetText("txt_AchievementsCount",
                  fmt::format("{} / {}", std::ranges::count_if(achievements, IsEarned), achievements.size()));
    Node& list = view->Part("List");
    for (const Achievement& achievement : achievements) AddRow(list, achievement);
    Layout::RepositionUnder(list);
    view->CloseOn("btn_AchievementsClose", [done = std::move(done)] { done(""); });
}

void LocalGameService::LoadAchievements(ListCompletion done) {
    LoadAchievementDescriptions([done = std::move(done)](std::vector<Achievement> list, const std::string& error) {
        // What remains are the achievements that have been started. After an error the list is
        // already empty.
        std::erase_if(list, [](const Achievement& achievement) { return achievement.progress <= 0; });
        done(list, error);
    });
}

void LocalGameService::LoadAchievementDescriptions(ListCompletion done) {
    Post([this, done = std::move(done)] {
        const std::string error = Obstacle();
        done(error.empty() ? AllAchievements() : std::vector<Achievement>(), error);
    });
}

int LocalGameService::StepsToComplete(const std::string& id) const {
    // A known achievement takes one step; 0 marks an unknown id, which ReportProgress relies on.
    return std::ranges::count(m_platform.settings.achievements, id, &ServiceSettings::AchievementEntry::id) > 0 ? 1 : 0;
}

std::string LocalGameService::Obstacle() const {
    // IsSignedIn also asks for availability, so a sign-in outage blocks achievements while it
    // lasts, and m_signedIn survives it.
    if (!IsSignedIn()) return "not signed in";
    return m_platform.outages.Has(Outage::Achievements) ? "the service does not answer" : "";
}

std::vector<Achievement> LocalGameService::AllAchievements() const {
    std::vector<Achievement> achievements;
    for (const auto& entry : m_platform.settings.achievements) {
        achievements.push_back(
            {entry.id, m_platform.text(entry.text, entry.number), static_cast<double>(m_progress.GetInt(entry.id))});
    }
    return achievements;
}

}  // namespace Services
