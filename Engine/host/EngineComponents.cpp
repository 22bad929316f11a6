#include "Engine/host/EngineComponents.h"

#include "Engine/core/System.h"
#include "Engine/scene/ComponentTypes.h"

namespace Engine {

void RegisterEngineComponents() {
    [[maybe_unused]] auto& types = System<ComponentTypes>();

    // Screens.

    // The look of the field.

    // Collision and path-finding.

    // Sound.
}

}  // namespace Engine
