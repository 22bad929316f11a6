// The one weighted draw of the game's rules. Entries are offered to a roll in their order, and the first whose running
// sum of weights reaches the roll is chosen. The places that draw differ in the span of the roll, in which entries take
// part and in what no choice means; those stay theirs to say.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "Engine/core/Random.h"

namespace VOzizevode {

class WeightedDraw {
public:
    /// A roll from `low` to `high`, both included, made by the rules' generator.
    static WeightedDraw Between(int low, int high) { return WeightedDraw(Engine::Random().Range(low, high + 1)); }

    explicit WeightedDraw(int roll) : m_roll(roll) {}

    /// Counts one more entry. With weights that are not negative, once true it stays true for the entries after.
    bool Reaches(int weight) {
        m_sum += weight;
        return m_sum >= m_roll;
    }

    /// The index of the first of `weights` to reach the roll, counting only the entries for which `takesPart(index)`.
    template <class TakesPart>
    std::optional<std::size_t> Choose(std::span<const int> weights, TakesPart takesPart) {
        for (std::size_t entry = 0; entry < weights.size(); ++entry) {
            if (takesPart(entry) && Reaches(weights[entry])) return entry;
        }
        return std::nullopt;
    }
    std::optional<std::size_t> Choose(std::span<const int> weights) {
        return Choose(weights, [](std::size_t) { return true; });
    }

private:
    int m_roll;
    int m_sum = 0;
};

/// One of the slots before the first empty one (an id of 0), each as likely; none when the first is empty.
std::optional<int> PickBeforeFirstEmpty(std::span<const int> ids);

/// One of `choices`, which is not empty, each as likely as the others.
auto PickOne(const auto& choices) {
    return choices[Engine::Random().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace VOzizevode
