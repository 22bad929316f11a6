// Whole runs of the shipped game. The driver throws at an error line and at a run that stalls.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "Script/player/save/SaveRecords.h"
#include "Services/Platform.h"
#include "Tools/drive/Driver.h"
#include "Tools/drive/player/Autoplay.h"

namespace Drive {
namespace {

struct Outcome {
    Autoplay::Result run;
    /// Without the records that hold a time stamp.
    std::map<std::string, std::string> save;
};

// Plays from the title screen to the end of a run and returns the result with the save. The seed
// goes to the driver, so that a run can be repeated.
Outcome PlayFirstChapter(std::uint64_t seed, Fighter::Effort effort = Fighter::Effort::Decent) {
    using namespace VOzizevode::SaveKey;
    std::ostringstream answers;
    Driver::Options options;
    options.seed = seed;
    Driver driver(options, answers);
    for (const auto* line : {"until visible btn_Touch", "tap btn_Touch", "until scene LOBBY"}) driver.Execute(line);

    Outcome outcome{Autoplay(driver, effort).PlayToTheEnd(), {}};
    // The store is read while the driver is still alive. A record that is absent is entered as
    // empty, so two saves always have the same keys to compare.
    for (const auto* key : {User, Goods, SelectCount, Chapter, Inven, Deck}) {
        outcome.save[key] = Services::GetPlatform().store->GetString(key).value_or("");
    }
    return outcome;
}

TEST(FirstChapter, FallsToADecentPlayerInAFewMinutes) {
    constexpr int kSeeds = 3;
    constexpr int kMinute = 60;
    int cleared = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const Autoplay::Result run = PlayFirstChapter(seed).run;
        // A lost run is allowed here and has no say in the time limits, which are 240 to 480
        // seconds for a cleared one.
        if (!run.cleared) continue;
        ++cleared;
        EXPECT_GE(run.seconds, 4 * kMinute) << "seed " << seed;
        EXPECT_LE(run.seconds, 8 * kMinute) << "seed " << seed;
    }
    // Two of the three seeds must win, which leaves room for one unlucky run.
    EXPECT_GE(cleared, kSeeds - 1);
}

TEST(FirstChapter, IsLostByOneWhoDoesNothing) {
    EXPECT_FALSE(PlayFirstChapter(1, Fighter::Effort::Idle).run.cleared);
}

TEST(FirstChapter, LeavesTheSameSaveForTheSameSeed) {
    const Outcome first = PlayFirstChapter(4);
    const Outcome second = PlayFirstChapter(4);
    // Two runs that played no stage would also be equal, so this rules out an empty success.
    EXPECT_FALSE(first.run.stages.empty());
    EXPECT_EQ(first.run.stages, second.run.stages);
    // The times are compared exactly: any drift between two runs of one seed counts as a failure.
    EXPECT_EQ(first.run.seconds, second.run.seconds);
    EXPECT_EQ(first.save, second.save);
}

}  // namespace
}  // namespace Drive
