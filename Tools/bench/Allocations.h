#pragma once

#include <cstdint>

namespace Bench {

/// How often `new` has been called since the program started.
std::int64_t AllocationCount();

}  // namespace Bench
