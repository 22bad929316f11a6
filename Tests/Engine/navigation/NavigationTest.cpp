/*
 * Tests path finding and crowd movement on a small map, from single queries to forty walkers
 * passing through each other. Walls and walkers are placed through Crowd in flat coordinates whose
 * y is the world's z. Queries fill a Path directly, while movement tests run the host until a
 * condition holds or the time limit passes. The final test builds its own hosts, so that two runs
 * can be compared by seed.
 */
#include "Engine/navigation/AvoidanceAgent.h"
#include "Engine/navigation/DestinationSetter.h"
#include "Engine/navigation/PathFollower.h"
#include "Engine/navigation/PathRequester.h"
#include "Engine/navigation/Pathfinder.h"
#include "Tests/support/Crowd.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

using Testing::Crowd;

// Adds up the straight pieces between neighbouring points. The loop starts at 1, so a path with no
// point or a single one has length 0.
float Length(const Path& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.points.size(); ++i) length += glm::distance(path.points[i - 1], path.points[i]);
    return length;
}

// Returns the smallest distance between the edges of two walkers: the closest pair of centres less
// two radii. A negative result is the depth of an overlap. With fewer than two positions the
// starting 99 remains, less the radii.
float SmallestGap(const std::vector<Vec2>& positions) {
    float gap = 99;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) gap = std::min(gap, glm::distance(positions[i], positions[j]));
    }
    return gap - 2 * Crowd::kRadius;
}

// Sets up two blocks of twenty, five wide and four deep, 1.3 apart. For i = 0 the place is (-2.6,
// -2): one walker goes from (-2.6, -8) to (-2.6, 4) and its partner the opposite way, so they meet
// head on.
void AddOpposingBlocks(Crowd& crowd) {
    for (int i = 0; i < 20; ++i) {
        const Vec2 place(static_cast<float>(i % 5) * 1.3F - 2.6F, static_cast<float>(i / 5) * 1.3F - 2);
        crowd.AddWalker(place - Vec2(0, 6), place + Vec2(0, 6));
        crowd.AddWalker(place + Vec2(0, 6), place - Vec2(0, 6));
    }
}

struct Paths : Testing::EngineTest {
    bool AllArrived() const { return std::ranges::all_of(crowd.Walkers(), &PathFollower::HasReachedEndOfPath); }

    Crowd crowd;
    Path path;
};

TEST_F(Paths, AWalkerGoesRoundAWallByTheShorterEnd) {
    // The wall reaches from x = -7 to x = 3. Touching its right end would make the way 2 * 5 = 10
    // long, the left end about 16; the expected 10.8 leaves room for clearance.
    crowd.AddWall({-2, 0}, {10, 0.2F});
    crowd.Service().FindPath({0, -4}, {0, 4}, path);
    EXPECT_FALSE(path.partial);
    EXPECT_LE(path.points.size(), 5U);
    EXPECT_NEAR(Length(path), 10.8F, 0.6F);

    const PathFollower& walker = crowd.AddWalker({0, -4}, {0, 4});
    EXPECT_TRUE(host.RunUntil([&] { return AllArrived(); }, 4.5));
    EXPECT_LT(glm::distance(walker.GetNode().Position(), Vec3(0, 0, 4)), 0.35F);
    EXPECT_GT(walker.GetNode().Forward().z, 0.5F);
}

TEST_F(Paths, AnUnreachableGoalGivesTheNearestPoint) {
    crowd.AddWall({0, 2}, {50, 0.2F});
    crowd.AddWall({5, -5}, {2, 2});
    struct Case {
        Vec2 goal, end;
    };
    // The goals lie behind the long wall, inside the box and far off the map. The first two ends
    // keep about half a unit from the blocking face: 1.4 before the wall's 1.9, and 3.4 before the
    // box's 4.
    for (const Case c : {Case{{3, 8}, {3, 1.4F}}, Case{{4.2F, -5}, {3.4F, -5}}, Case{{-90, -1}, {-19.8F, -1}}}) {
        crowd.Service().FindPath({0, -4}, c.goal, path);
        EXPECT_TRUE(path.partial);
        EXPECT_LT(glm::distance(path.points.back(), c.end), 0.3F) << c.goal.x;
    }
}

TEST_F(Paths, TagsMasksAndRulesDecideWhereAPathMayGo) {
    struct ShunsTheMiddle : TraversalRule {
        uint32_t GetTraversalCost(const Path&, const GridNode& node) const override { return node.tag * 1000U; }
    };
    crowd.AddWall({0, 0}, {6, 1}, "Mud");
    // terms is taken by value because FindPath reads its conditions from the same Path it writes
    // the points to; a fresh one keeps the cases apart.
    const auto lengthOf = [&](Path terms) {
        crowd.Service().FindPath({0, -4}, {0, 4}, terms);
        return Length(terms);
    };
    EXPECT_FLOAT_EQ(lengthOf({}), 8);
    // Clearing bit 1 closes the mud, which spans x from -3 to 3 and y from -0.5 to 0.5. Going
    // round its corners takes about 4.6 + 1 + 4.6 = 10.2 instead of the straight 8.
    EXPECT_GT(lengthOf({.traversableTags = ~2U}), 10);
    EXPECT_GT(lengthOf({.rule = std::make_shared<ShunsTheMiddle>()}), 10);
    EXPECT_EQ(lengthOf({.graphMask = 2}), 0);
}

TEST_F(Paths, ARequestWaitsWhileTheServiceIsPaused) {
    auto& requester = *Node::Create("Wanderer")->AddComponent<PathRequester>();
    float length = 0;
    crowd.Service().paused = true;
    requester.RequestRandomPath(5, [&](const Path& found) { length = Length(found); });
    host.RunFrames(3);
    EXPECT_TRUE(requester.IsWaiting());

    crowd.Service().paused = false;
    host.RunFrames();
    EXPECT_NEAR(length, 5, 0.6F);
}

TEST_F(Paths, TwoCrowdsPassThroughEachOtherWithoutOverlapOrJitter) {
    AddOpposingBlocks(crowd);
    std::vector<Vec2> velocities(crowd.Walkers().size());
    float gap = 0;
    int jerks = 0;
    const auto watch = [&] {
        gap = std::min(gap, SmallestGap(crowd.Positions()));
        for (std::size_t i = 0; i < velocities.size(); ++i) {
            const Vec2 now = crowd.Walkers()[i]->Velocity();
            // A negative product of the last and the present velocity means a walker turned back
            // on itself. The stored velocities start at zero, so the first look cannot count as a
            // jerk.
            jerks += glm::dot(std::exchange(velocities[i], now), now) < -0.1F;
        }
        return AllArrived();
    };
    EXPECT_TRUE(host.RunUntil(watch, 12));
    EXPECT_GT(gap, -0.005F);
    EXPECT_EQ(jerks, 0);
}

TEST_F(Paths, ACrowdDoesNotJamAGate) {
    crowd.AddWall({-10.75F, 0}, {20, 1});
    crowd.AddWall({10.75F, 0}, {20, 1});
    // The gate between the walls is 1.5 wide, while the crowd starts in four rows of ten, from x =
    // -4 to 3.2.
    for (int i = 0; i < 40; ++i) crowd.AddWalker(Vec2(i % 10 - 5, -3 - i / 10) * 0.8F, {0, 15});
    const auto allThrough = [&] { return std::ranges::all_of(crowd.Positions(), [](Vec2 at) { return at.y > 1; }); };
    EXPECT_TRUE(host.RunUntil(allThrough, 25));
}

TEST_F(Paths, AChaserFlowsRoundThoseWhoStandInItsWayAndClosesIn) {
    // Four standing walkers 0.6 apart form a barrier across the straight line from chaser to
    // quarry.
    for (const float x : {-0.9F, -0.3F, 0.3F, 0.9F}) crowd.AddWalker({x, 0}, {}).isStopped = true;
    PathFollower& quarry = crowd.AddWalker({0, 2}, {});
    quarry.isStopped = true;
    PathFollower& chaser = crowd.AddWalker({0, -3}, {});
    chaser.endReachedDistance = 1;
    auto& setter = *chaser.GetNode().AddComponent<DestinationSetter>();
    setter.SetTarget(&quarry.GetNode());

    const auto distance = [&] { return glm::distance(chaser.GetNode().Position(), quarry.GetNode().Position()); };
    EXPECT_TRUE(host.RunUntil([&] { return distance() < 0.65F; }, 3));

    setter.SetTarget(nullptr);
    EXPECT_FALSE(chaser.HasPath());
}

TEST(PathsAndSeeds, TheSameSeedGivesTheSameCrowd) {
    const auto play = [](std::uint64_t seed) {
        // The host is declared before the crowd, so the crowd is destroyed first, while its host
        // still exists.
        HeadlessHost host({{}, seed});
        Crowd crowd;
        crowd.AddWall({0, 0}, {2, 1});
        AddOpposingBlocks(crowd);
        PathFollower& wanderer = crowd.AddWalker({6, 0}, {});
        wanderer.canSearch = false;
        wanderer.GetNode().GetComponent<PathRequester>()->RequestRandomPath(5);
        host.RunSeconds(3);
        return crowd.Positions();
    };
    // Positions are compared exactly, without tolerance, so a difference in the last bit of one
    // float would fail.
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

}  // namespace
}  // namespace Engine
