/*
 * Fetches from a body the components that its actor relies on, and reports whether they are all
 * there. `Initialize` fills the references and `Terminate` clears them.
 */
#include "Script/units/entity/ComponentBase.h"

#include <stdexcept>

#include "Engine/animation/Animation.h"
#include "Engine/core/Log.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/scene/Node.h"
#include "Script/units/entity/GameActorMono.h"

namespace VOzizevode {
namespace {

template <class T>
bool Take(const Node& owner, Ref<T>& component, std::string_view name) {
    component = owner.GetComponent<T>();
    if (!component) Log::Error("UnitComponents - {} is null!!", name);
    return component;
}

}  // namespace

bool ComponentBase::Initialize(Node* owner) {
    if (!owner) throw std::invalid_argument("ComponentBase - Initialize() - owner is null");
    _ownerTransform = owner;
    if (!_ownerTransform) Log::Error("ComponentBase - Initialize() _ownerTransfom is null");
    return _ownerTransform;
}

bool UnitComponents::Initialize(Node* owner) {
    // The chain stops at the first failure, so later references are not fetched while earlier ones
    // stay set until `Terminate`. The bridge is looked up like the rest, so
    // `GameActor::AddMonoComponent` has to run before this.
    return ComponentBase::Initialize(owner) && Take(*owner, _ownerCharacterCtrlr, "CharacterController") &&
           Take(*owner, _ownerAnimation, "Animation") && Take(*owner, _ownerMonoCallback, "MonoCallBack");
}

void UnitComponents::Terminate() {
    ComponentBase::Terminate();
    _ownerCharacterCtrlr = nullptr;
    _ownerAnimation = nullptr;
    _ownerMonoCallback = nullptr;
}

}  // namespace VOzizevode
