/*
 * Checks weighted choice by running sums, where an entry is chosen once the weights up to and
 * including it add up to at least the roll. Fixed rolls pin down that rule. Seeded and repeated
 * random draws then check the range of the rolls and which slots can be picked.
 */
#include "Script/framework/WeightedDraw.h"

#include <set>
#include <vector>

#include "Script/stage/RateRoll.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

using Draws = Testing::EngineTest;
using Testing::SeedRolling;

TEST(WeightedDraw, ChoosesTheFirstEntryWhoseRunningSumReachesTheRoll) {
    struct Case {
        std::vector<int> weights;
        int roll;
        std::optional<std::size_t> expected;
    };
    // Weights 3 and 2 give the sums 3 and 5: roll 3 takes entry 0, rolls 4 and 5 take entry 1, and
    // 6 is out of reach. Roll 0 is reached even by a weight of 0, but not by an empty list.
    for (const auto& c : {Case{{3, 2}, 3, 0},
                          {{3, 2}, 4, 1},
                          {{3, 2}, 5, 1},
                          {{3, 2}, 6, std::nullopt},
                          {{0, 5}, 0, 0},
                          {{0, 5}, 1, 1},
                          {{0, 0}, 1, std::nullopt},
                          {{}, 0, std::nullopt},
                          {{4, -2, 3}, 4, 0},
                          {{4, -2, 3}, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << c.weights.size() << " weights, roll " << c.roll);
        EXPECT_EQ(WeightedDraw(c.roll).Choose(c.weights), c.expected);
    }
}

TEST(WeightedDraw, EntriesLeftOutAddNoWeight) {
    const std::vector weights{5, 5, 5};
    const auto skipFirst = [](std::size_t entry) { return entry != 0; };
    // With entry 0 left out the sums are 5 and 10, so roll 5 takes entry 1 and roll 11 takes none.
    EXPECT_EQ(WeightedDraw(5).Choose(weights, skipFirst), 1U);
    EXPECT_EQ(WeightedDraw(11).Choose(weights, skipFirst), std::nullopt);
    EXPECT_EQ(WeightedDraw(0).Choose(weights, [](std::size_t) { return false; }), std::nullopt);
}

TEST(WeightedDraw, ReachingStaysReachedAcrossCalls) {
    WeightedDraw draw(7);
    // The draw keeps its sum between calls: 6 falls short of 7, 1 more reaches it, and adding 0
    // leaves it reached.
    EXPECT_FALSE(draw.Reaches(6));
    EXPECT_TRUE(draw.Reaches(1));
    EXPECT_TRUE(draw.Reaches(0));
}

TEST_F(Draws, ARollCoversBothOfItsBoundsAndNothingElse) {
    // With weights of 1 the chosen index is the roll less its lowest value.
    const std::vector ones(5, 1);
    std::set<std::size_t> seen;
    // Five weights leave room above the upper bound, so a roll of 4 or 5 would show up in the set.
    for (int draw = 0; draw < 2000; ++draw) seen.insert(*WeightedDraw::Between(1, 3).Choose(ones) + 1);
    EXPECT_EQ(seen, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(Draws, ARateRollRunsFromOneToTheFullScale) {
    // The seed is chosen so that the next roll from 1 to kRateScale comes out as 1; seeding must
    // therefore come before the RateRoll is made.
    Engine::Random().Seed(SeedRolling(1, kRateScale, 1));
    RateRoll first;
    EXPECT_FALSE(first.Reaches(0));
    EXPECT_TRUE(first.Reaches(1));
    Engine::Random().Seed(SeedRolling(1, kRateScale, kRateScale));
    RateRoll last;
    // The highest roll is missed by one here, and the next line adds that one to the same sum.
    EXPECT_FALSE(last.Reaches(kRateScale - 1));
    EXPECT_TRUE(last.Reaches(1));
}

TEST_F(Draws, ASlotIsPickedOnlyBeforeTheFirstEmptyOne) {
    EXPECT_EQ(PickBeforeFirstEmpty(std::vector{0, 5}), std::nullopt);
    EXPECT_EQ(PickBeforeFirstEmpty(std::vector<int>{}), std::nullopt);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(*PickBeforeFirstEmpty(std::vector{4, 5, 0, 6}));
    // These are indices, not values: 4 and 5 can be picked, while the 6 behind the empty slot
    // cannot.
    EXPECT_EQ(seen, (std::set{0, 1}));
}

}  // namespace
}  // namespace VOzizevode
