#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    };

    explicit Autoplay(Driver& driver);

    /// Starts the current chapter, or goes on with the run that is under way, and returns from the lobby.
    Result PlayToTheEnd();
    /// The same, until that popup is on top. Throws a `Failure` when the run ends first.
    void PlayUntil(std::string_view popup);

private:
    /// True when it stopped at the popup, false when it is back in the lobby.
    bool Play(std::string_view stopAt);
    void EnterRun();
    void Answer(std::string_view popup);
    void ChooseRoad();
    void TapAnyOf(std::string_view prefix, int count);
    void WatchProgress();

    Driver& m_driver;
    Hands m_hands{m_driver};
    Fighter m_fighter{m_hands};
    /// Its own, so that its whims do not shift the game's rolls.
    Engine::RandomGenerator m_whim;
    Result m_result;
    std::string m_progress;
    double m_progressedAt = 0;
};

}  // namespace Drive
