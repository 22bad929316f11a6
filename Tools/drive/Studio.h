// The set on which `show` puts models and effects: a floor and a camera. docs/models.md lists its commands.
#pragma once

#include "Tools/drive/Driver.h"

namespace Engine {
class Node;
}

namespace Drive {

/// The root under which `show` puts what it shows.
inline constexpr const char* kStageName = "Show";

/// Builds the set round `subject`, which hangs under `stage`, and plays the clip that the arguments may name.
void ShowInStudio(Driver& driver, Engine::Node& stage, Engine::Node& subject, Arguments& arguments);

}  // namespace Drive
