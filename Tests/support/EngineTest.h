#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/host/HeadlessHost.h"
#include "Engine/scene/Node.h"
#include "Tests/support/LogCapture.h"

namespace Testing {

/// A fresh, windowless engine with the baked assets and nothing running in it.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Adds a template that exists for this test only.
    static void AddTemplate(std::string_view path, std::string json);
    /// Instances a template that is written in the test. Throws when it is faulty.
    static Engine::Node* Build(std::string json, Engine::Node* parent = nullptr);

    LogCapture log;
    Engine::HeadlessHost host;
};

/// A seed under which the rules' generator, after `earlier` rolls of any kind, rolls `roll` from `low` to `high`, both
/// included.
std::uint64_t SeedRolling(int low, int high, int roll, int earlier = 0);

}  // namespace Testing
