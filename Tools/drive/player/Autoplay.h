#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Random.h"
#include "Tools/drive/player/Fighter.h"
#include "Tools/drive/player/Hands.h"

namespace Drive {

class Driver;

/// Plays a run through pointer events, reading the game's state only to decide. It never pays and never revives.
class Autoplay {
public:
    struct Result {
        int chapter = 0;
        bool cleared = false;
        int floor = 0;
        int seconds = 0;
        /// The WaveTable ids of the stages that were won or otherwise left behind, in order.
        std::vector<int> stages;
    };

    explicit Autoplay(Driver& driver, Fighter::Effort effort = Fighter::Effort::Decent);

    /// Starts the current chapter, or goes on with the run that is under way, and returns from the lobby.
    Result PlayToTheEnd();
    /// The same, until that popup is on top. Throws a `Failure` when the run ends first.
    void PlayUntil(std::string_view popup);
    /// The same, for that long at most.
    void PlayFor(double seconds);

private:
    /// True when it stopped in the run, false when it is back in the lobby.
    bool Play(const std::function<bool()>& stops);
    void EnterRun();
    void Answer(std::string_view popup);
    void ChooseRoad();
    void TapAnyOf(std::string_view prefix, int count);
    void NoteStageDone();
    void WatchProgress();

    Driver& m_driver;
    Hands m_hands{m_driver};
    Fighter m_fighter;
    /// Its own, so that its whims do not shift the game's rolls.
    Engine::RandomGenerator m_whim;
    Result m_result;
    std::string m_progress;
    double m_progressedAt = 0;
    bool m_isStageDone = false;
    double m_notedAt = 0;
};

}  // namespace Drive
