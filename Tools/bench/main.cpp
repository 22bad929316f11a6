// varur-bench: figures for what must be fast. They inform; they do not pass or fail.

#include <benchmark/benchmark.h>

#include "Engine/core/Log.h"

int main(int argc, char** argv) {
    Engine::Log::SetConsoleEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
