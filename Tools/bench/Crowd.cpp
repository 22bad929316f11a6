// One frame of animated bodies that converge on a point round two walls, with paths, avoidance and collision, not
// drawn.

#include "Tests/support/Crowd.h"

#include <benchmark/benchmark.h>

#include "Engine/core/Resources.h"
#include "Engine/host/HeadlessHost.h"
#include "Engine/host/Platform.h"
#include "Engine/navigation/PathFollower.h"
#include "Engine/scene/Template.h"
#include "Tools/bench/Allocations.h"

namespace {

using namespace Engine;

/// The meeting point moves on after this long, so that the crowd never comes to rest.
constexpr int kFramesPerLeg = 300;

void Crowd(benchmark::State& state) {
    HeadlessHost host({{FindAssetFolder()}, 1});
    Testing::Crowd crowd;
    crowd.AddWall({-3, 0}, {2, 1});
    crowd.AddWall({3, 0}, {2, 1});
    Resources::AddText("Walker", ".json",
                       R"({"use": "Prefabs/Player/Avatar", "animation": {"clips": "Clips/Biped", "play": "move"}})");
    for (int i = 0; i < state.range(0); ++i) {
        crowd.AddWalker(Vec2(i % 15 - 7, -2 - i / 15) * 0.9F, {}, Instantiate("Walker"));
    }

    int frame = 0;
    const auto runFrame = [&] {
        const Vec3 meetingPoint(0, 0, frame++ / kFramesPerLeg % 2 == 0 ? 8 : -8);
        for (PathFollower* walker : crowd.Walkers()) walker->destination = meetingPoint;
        host.RunFrames();
    };
    while (frame < 2 * kFramesPerLeg) runFrame();

    const std::int64_t before = Bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) runFrame();
    const auto allocations = static_cast<double>(Bench::AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

BENCHMARK(Crowd)->Arg(30)->Arg(300)->Iterations(4 * kFramesPerLeg)->Unit(benchmark::kMillisecond);

}  // namespace
