// The longest frame, drawn, of each change of screen that a player waits for: the scenes and the lobby's popups, each
// opened for the first time in a newly started game, as a window would show it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <sstream>

#include "Tools/drive/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Change {
    const char* name;
    /// Lines that lead up to it, untimed.
    std::vector<const char*> before;
    /// The lines that make it, and let it settle.
    std::vector<const char*> timed;
};

const std::vector<Change>& Changes() {
    static const std::vector<Change> changes{
        {"TitleToLobby", {"until visible btn_Touch"}, {"tap btn_Touch", "until scene LOBBY", "wait 1"}},
        {"LobbyToBattle",
         {"include enter-lobby"},
         {"tap btn_Start", "until scene GAME", "until visible txt_WaveCount", "wait 1"}},
        {"BattleToLobby",
         {"include enter-lobby", "tap btn_Start", "until scene GAME", "until visible txt_WaveCount", "wait 1",
          "tap btn_Pause", "wait 0.4", "tap btn_Two", "until visible btn_AdClose", "wait 3.2"},
         {"tap btn_AdClose", "until scene LOBBY", "wait 1"}},
        {"Popup/Chapter", {"include enter-lobby"}, {"tap btn_Chapter", "wait 1"}},
        {"Popup/LevelGift", {"include enter-lobby"}, {"tap btn_Level", "wait 1"}},
        {"Popup/DirectionGift", {"include enter-lobby"}, {"tap btn_Box0", "wait 1"}},
        {"Popup/StaminaBuy", {"include enter-lobby"}, {"tap btn_Stamina", "wait 1"}},
        {"Popup/Quit", {"include enter-lobby"}, {"back", "wait 1"}},
        {"Page/Shop", {"include enter-lobby"}, {"tap btn_menu0", "wait 1"}},
        {"Page/Varur", {"include enter-lobby"}, {"tap btn_menu1", "wait 1"}},
        {"Page/Ability", {"include enter-lobby"}, {"tap btn_menu3", "wait 1"}},
        {"Page/Options", {"include enter-lobby"}, {"tap btn_menu4", "wait 1"}},
        {"Popup/Language", {"include enter-lobby", "tap btn_menu4", "wait 1"}, {"tap btn_Language", "wait 1"}},
        {"Popup/VarurInfo",
         {"include enter-lobby", "tap btn_menu1", "wait 1", "tap VarurDeck/Pebble", "wait 0.5"},
         {"tap btn_Info", "wait 1"}},
        {"Popup/GoldBox", {"include enter-lobby", "tap btn_menu0", "wait 1"}, {"tap btn_GoldBox", "wait 1"}},
    };
    return changes;
}

/// Runs lines of a whole-game script, whose `include` names one of the common steps.
void Run(Drive::Driver& game, const std::vector<const char*>& lines) {
    for (const std::string line : lines) {
        game.Execute(line.starts_with("include ") ? "include " VARUR_PLAY_STEPS + line.substr(8) : line);
    }
}

void LongestFrame(benchmark::State& state, const Change& change) {
    double best = std::numeric_limits<double>::infinity();
    double first = 0;
    for ([[maybe_unused]] auto round : state) {
        std::ostringstream answers;
        Drive::Driver game({}, answers);
        Run(game, change.before);
        // A window has drawn all along: what it shows already is on the GPU.
        game.Host().Draw();
        double longest = 0;
        auto last = Clock::now();
        game.AfterEachFrame([&] {
            game.Host().Draw();
            const auto now = Clock::now();
            longest = std::max(longest, std::chrono::duration<double>(now - last).count());
            last = now;
        });
        last = Clock::now();
        Run(game, change.timed);
        state.SetIterationTime(longest);
        best = std::min(best, longest);
        if (first == 0) first = longest;
    }
    // The first round is what a player meets: the graphics driver compiles its shaders then, once in a process. On a
    // busy machine the least of the rounds says most about the rest.
    state.counters["first_ms"] = first * 1000;
    state.counters["best_ms"] = best * 1000;
}

[[maybe_unused]] const bool registered = [] {
    for (const Change& change : Changes()) {
        benchmark::RegisterBenchmark((std::string("Switch/") + change.name).c_str(), LongestFrame, change)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
