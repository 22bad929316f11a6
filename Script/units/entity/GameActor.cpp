/*
 * Connects an actor to the events and components of its body, and places it on the ground.
 */
#include "Script/units/entity/GameActor.h"

#include "Engine/core/System.h"
#include "Engine/physics/CollisionWorld.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/entity/GameActorMono.h"

namespace VOzizevode {

void GameActor::AddMonoComponent() {
    // The bridge gets a copy of the id, so the id must be set before this.
    if (Root()) GameActorMono::AddTo(*Root(), ID(), {this, *this});
}

bool GameActor::ConfirmComponents() {
    m_Components = std::make_unique<ComponentBase>();
    return m_Components->Initialize(Root());
}

void GameActor::DestroyConfirmComponents() {
    // Moving the pointer out first makes `GetComponents` null during `Terminate`, and a second
    // call harmless.
    if (const auto components = std::move(m_Components)) components->Terminate();
}

void GameActor::SetStartPositon(Vec3& startPos, float distY) {
    constexpr float kRayStart = 10;
    constexpr float kRayLength = 50;
    const auto ground =
        System<CollisionWorld>().Raycast({startPos + kUp * kRayStart, -kUp}, kRayLength, MaskOf({FieldLayer::kMap}));
    // The ray finds ground from 10 above the point to 40 below it. On a miss the given height is
    // kept: 2 with `distY` 0.5 gives 2.5.
    startPos.y = (ground ? ground->point.y : startPos.y) + distY;
    SetPosition(startPos);
}

}  // namespace VOzizevode
