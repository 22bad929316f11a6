#pragma once

namespace Engine {

/// Makes the engine's own components known to templates. Every host calls it.
void RegisterEngineComponents();

}  // namespace Engine
