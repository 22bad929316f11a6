#pragma once

#include "Engine/core/Log.h"
#include "Engine/core/Math.h"
#include "Engine/core/Object.h"

/// The game. It is written in the engine's vocabulary, so it sees those names without a prefix.
namespace VOzizevode {
using namespace Engine;
}
