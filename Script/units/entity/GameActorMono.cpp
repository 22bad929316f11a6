/*
 * Relays contacts, pointer contact and clip events from a body to a single receiver. `AddTo`
 * creates the bridge and then sets receiver and id, so the handlers test the receiver at each
 * event.
 */
#include "Script/units/entity/GameActorMono.h"

#include "Engine/animation/Animation.h"
#include "Engine/scene/Node.h"

namespace VOzizevode {

void GameActorMono::AddTo(Node& body, int id, Ref<IActorMonoCallBack> receiver) {
    GameActorMono* bridge = body.AddComponent<GameActorMono>();
    bridge->SetGameActorInterfaceCallBack(receiver);
    bridge->ID = id;
}

void GameActorMono::OnCreate() {
    ContactListener::OnCreate();
    // The clip player is looked up once, at creation. It must be on the body by then, or no clip
    // events are passed on.
    Animation* animation = GetNode().GetComponent<Animation>();
    if (!animation) return;
    animation->onEvent.Add(this, [this](const AnimationEvent& event) {
        // Clip events with another function name are ignored, and of a matching one only the
        // string parameter goes on.
        if (event.functionName == kAnimEvent) AnimEventKeyFunc(event.stringParameter);
    });
}

void GameActorMono::OnCollisionEnter(const Collision& collision) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnCollisionEnter(collision);
}

void GameActorMono::OnCollisionStay(const Collision& collision) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnCollisionStay(collision);
}

void GameActorMono::OnCollisionExit(const Collision& collision) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnCollisionExit(collision);
}

void GameActorMono::OnTriggerEnter(Collider& other) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnTriggerEnter(other);
}

void GameActorMono::OnTriggerStay(Collider& other) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnTriggerStay(other);
}

void GameActorMono::OnTriggerExit(Collider& other) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnTriggerExit(other);
}

void GameActorMono::OnPointerOver() {
    // A resting pointer is reported through `OnPointerUp`, so a receiver must not take that call
    // for a button release.
    if (m_PhysXCallBack) m_PhysXCallBack->OnPointerUp();
}

// Not declared as an override, unlike the handlers above, so it runs only where code calls it by
// name.
void GameActorMono::OnChildDummyTriggerEnter(Collider& other) {
    if (m_PhysXCallBack) m_PhysXCallBack->OnChildDummyTriggerEnter(other);
}

void GameActorMono::AnimEventKeyFunc(std::string_view param) {
    if (m_PhysXCallBack) m_PhysXCallBack->AnimEventKeyFunc(param);
}

}  // namespace VOzizevode
