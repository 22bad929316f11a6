#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Services {

struct Achievement {
    std::string id;
    std::string title;
    double progress = 0;  ///< A percentage.
};

/// The player's identity and achievements. Every completion is called later, with "" or the text of an error.
class GameService {
public:
    using Completion = std::function<void(const std::string& error)>;
    using ListCompletion = std::function<void(const std::vector<Achievement>&, const std::string& error)>;

    virtual ~GameService() = default;

    virtual std::string Name() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Completion done) = 0;

    virtual void ReportProgress(const std::string& id, double progress, Completion done) = 0;
    /// `done` is called when the view has closed.
    virtual void ShowAchievements(Completion done) = 0;
    /// Those in which the player has made progress.
    virtual void LoadAchievements(ListCompletion done) = 0;
    /// All that there are.
    virtual void LoadAchievementDescriptions(ListCompletion done) = 0;
    /// 0 for an unknown achievement.
    virtual int StepsToComplete(const std::string& id) const = 0;
};

}  // namespace Services
