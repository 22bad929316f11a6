#include "Script/framework/Launch.h"

#include "Engine/scene/Template.h"

namespace VOzizevode {

void RegisterClasses() {}

void Launch() {
    RegisterClasses();
    Engine::Instantiate("Prefabs/GameApp");
}

}  // namespace VOzizevode
