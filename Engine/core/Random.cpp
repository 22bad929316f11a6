/*
 * Produces repeatable random numbers: `Seed` scrambles the seed into the state, `Next` advances
 * it, and the other methods shape its 32 bits into ranges and points. Each draw moves the state,
 * so the number and order of calls are part of the result. Rules and cosmetics have separate
 * generators, both starting from seed 0.
 */
#include "Engine/core/Random.h"

#include <bit>

#include "Engine/core/System.h"

namespace Engine {
namespace {

struct Generators {
    RandomGenerator rules;
    RandomGenerator cosmetic;
};

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix64's scrambler, so that neighbouring seeds start far apart.
    seed += 0x9E3779B97F4A7C15;
    seed = (seed ^ seed >> 30) * 0xBF58476D1CE4E5B9;
    seed = (seed ^ seed >> 27) * 0x94D049BB133111EB;
    m_state = seed ^ seed >> 31;
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = m_state;
    m_state = old * 6364136223846793005 + 1442695040888963407;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Scales 32 random bits to the span by taking the high half of the product: for a span of 6,
    // 0x80000000 gives 3. With min 5 and max 2 the offset is 0 to 2, so the results are 5, 4 and
    // 3.
    const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, and dividing by the largest of them lets the result reach 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws from left to right; as function arguments in
        // parentheses they could be drawn in another order by another compiler. Points outside the
        // sphere are drawn again, so the number of draws varies.
        const Vec3 point = Vec3{Value(), Value(), Value()} * 2.0F - 1.0F;
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point = Vec2{Value(), Value()} * 2.0F - 1.0F;
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomGenerator& Random() {
    return System<Generators>().rules;
}

RandomGenerator& CosmeticRandom() {
    return System<Generators>().cosmetic;
}

}  // namespace Engine
