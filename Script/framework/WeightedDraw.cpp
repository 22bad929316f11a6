/*
 * Picks at random among the slots ahead of the first 0: {7, 4, 0, 9} gives index 0 or 1.
 */
#include "Script/framework/WeightedDraw.h"

#include <algorithm>

namespace VOzizevode {

std::optional<int> PickBeforeFirstEmpty(std::span<const int> ids) {
    const auto count = static_cast<int>(std::ranges::find(ids, 0) - ids.begin());
    if (count == 0) return std::nullopt;
    return Engine::Random().Range(0, count);
}

}  // namespace VOzizevode
