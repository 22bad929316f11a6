#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Engine {

/// Calls `job(i)` for each `i` below `count`, spread over the processor's cores, and returns when all are done. A job
/// may touch only what is its own: no engine state, no log.
template <class Job>
void RunSideBySide(int count, const Job& job) {
    const int threads = std::min(count, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::jthread> helpers;
    for (int helper = 1; helper < threads; ++helper) helpers.emplace_back(work);
    work();
}

}  // namespace Engine
