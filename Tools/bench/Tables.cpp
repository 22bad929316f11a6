/*
 * Times loading all the game's tables. Unloading is timed too, because each round must start
 * without the tables of the one before.
 */
#include <benchmark/benchmark.h>

#include "Engine/host/HeadlessHost.h"
#include "Engine/host/Platform.h"
#include "Script/tables/JDataTableMgr.h"

namespace VOzizevode {
namespace {

void LoadAll(benchmark::State& state) {
    const HeadlessHost host({{FindAssetFolder()}});
    JDataTableMgr& tables = JDataTableMgr::Instance();
    for ([[maybe_unused]] const auto round : state) {
        // Any result but 0 marks the whole benchmark as failed, so a partial load cannot pass for
        // a fast one.
        if (tables.LoadAll() != 0) state.SkipWithError("a table failed to load");
        tables.UnLoadAll();
    }
}
BENCHMARK(LoadAll)->Name("Tables/LoadAll")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VOzizevode
