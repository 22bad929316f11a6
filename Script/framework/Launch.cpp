/*
 * Registers the game's components, scenes and interface classes under fixed names, then creates
 * the application from its template. The names are plain strings, so renaming a class here does
 * not change the name it is looked up by.
 */
#include "Script/framework/Launch.h"

#include "Engine/core/ClassRegistry.h"
#include "Engine/core/System.h"
#include "Engine/scene/ComponentTypes.h"
#include "Engine/scene/Template.h"
#include "Script/UI/UIClasses.h"
#include "Script/framework/GameApp.h"
#include "Script/framework/resources/RQChange.h"
#include "Script/framework/scenes/CIScene.h"
#include "Script/framework/scenes/IntroScene.h"
#include "Script/framework/scenes/LoadingScene.h"
#include "Script/lobby/LobbyScene.h"
#include "Script/stage/GameScene.h"
#include "Script/units/entity/AnimList.h"
#include "Script/units/entity/TextureList.h"

namespace VOzizevode {

void RegisterClasses() {
    auto& components = System<ComponentTypes>();
    components.Register<GameApp>("gameApp");
    components.Register<RQChange>("renderQueueChange");
    components.Register<AnimList>("animList");
    components.Register<TextureList>("textureList");

    auto& scenes = System<ClassRegistry<Scene>>();
    scenes.Register<CIScene>("VOzizevode.Scene.CIScene");
    scenes.Register<LoadingScene>("VOzizevode.Scene.LoadingScene");
    scenes.Register<IntroScene>("VOzizevode.Scene.IntroScene");
    scenes.Register<LobbyScene>("VOzizevode.Scene.LobbyScene");
    scenes.Register<GameScene>("VOzizevode.Scene.GameScene");

    RegisterUIClasses();
}

void Launch() {
    // Has to come first: the template can only make components whose names are already known, and
    // the application on it sets a scene as it starts.
    RegisterClasses();
    Instantiate("Prefabs/GameApp");
}

}  // namespace VOzizevode
