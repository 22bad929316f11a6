#pragma once

#include <cstdint>

#include "Engine/core/Math.h"

namespace Engine {

/// Uniform random numbers (PCG32). The same seed gives the same numbers with every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the two are equal. With `max` below `min`, from `min` down
    /// to but not including `max`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    std::uint32_t Next();

    std::uint64_t m_state = 0;
};

/// The generator of the game's rules.
RandomGenerator& Random();
/// The generator of what is only seen or heard, so that drawing more or less never changes the game.
RandomGenerator& CosmeticRandom();

}  // namespace Engine
