/*
 * Replaces the global new and delete with malloc and free, so that each plain new adds one to a
 * counter that benchmarks read before and after.
 */
#include "Tools/bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::int64_t> g_count = 0;
}

std::int64_t Bench::AllocationCount() {
    return g_count;
}

void* operator new(std::size_t size) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of zero with null, which would pass for a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
