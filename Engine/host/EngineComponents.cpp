/*
 * Fills the `ComponentTypes` system with the engine's component classes, each under a text name.
 * The table is a system and is freed with its runtime, so the registration has to be repeated for
 * each new runtime, once that runtime exists.
 */
#include "Engine/host/EngineComponents.h"

#include "Engine/animation/Animation.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioListener.h"
#include "Engine/core/System.h"
#include "Engine/navigation/AvoidanceSimulator.h"
#include "Engine/navigation/PathRequester.h"
#include "Engine/navigation/Pathfinder.h"
#include "Engine/particles/ParticleSystem.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/render/Camera.h"
#include "Engine/render/model/Model.h"
#include "Engine/scene/ComponentTypes.h"
#include "Engine/ui/UiComponents.h"

namespace Engine {

void RegisterEngineComponents() {
    [[maybe_unused]] auto& types = System<ComponentTypes>();

    RegisterUiComponents();

    // The look of the field.
    types.Register<Camera>("camera");
    types.Register<Model>("model");
    types.Register<Animation>("animation");
    types.Register<Animator>("animator");
    types.Register<ParticleSystem>("particles");

    // Collision and path-finding.
    types.Register<BoxCollider>("boxCollider");
    types.Register<SphereCollider>("sphereCollider");
    types.Register<CapsuleCollider>("capsuleCollider");
    types.Register<CharacterController>("characterController");
    types.Register<Pathfinder>("pathfinder");
    types.Register<PathRequester>("pathRequester");
    types.Register<AvoidanceSimulator>("avoidanceSimulator");

    // Sound.
    types.Register<AudioListener>("audioListener");
}

}  // namespace Engine
