#include "Script/framework/Launch.h"

#include "Engine/core/System.h"
#include "Engine/scene/ComponentTypes.h"
#include "Engine/scene/Template.h"
#include "Script/units/entity/AnimList.h"
#include "Script/units/entity/TextureList.h"

namespace VOzizevode {

void RegisterClasses() {
    auto& components = Engine::System<Engine::ComponentTypes>();
    components.Register<AnimList>("animList");
    components.Register<TextureList>("textureList");
}

void Launch() {
    RegisterClasses();
    Engine::Instantiate("Prefabs/GameApp");
}

}  // namespace VOzizevode
