/*
 * Puts templates written as JSON text into the engine's resources and instances them, and finds
 * random seeds that give a test the roll it asks for.
 */
#include "Tests/support/EngineTest.h"

#include "Engine/core/Random.h"
#include "Engine/core/Resources.h"
#include "Engine/host/Platform.h"
#include "Engine/scene/Template.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() : host({{FindAssetFolder()}, 1}) {}

void EngineTest::AddTemplate(std::string_view path, std::string json) {
    Resources::AddText(path, ".json", std::move(json));
}

Node* EngineTest::Build(std::string json, Node* parent) {
    AddTemplate("Test", std::move(json));
    return Template::Read("Test")->Instantiate(parent);
}

std::uint64_t SeedRolling(int low, int high, int roll, int earlier) {
    // The search ends only on a match, so `roll` must lie within `low` to `high`.
    for (std::uint64_t seed = 0;; ++seed) {
        RandomGenerator generator(seed);
        for (int skipped = 0; skipped < earlier; ++skipped) generator.Range(0, 1);
        if (generator.Range(low, high + 1) == roll) return seed;
    }
}

}  // namespace Testing
