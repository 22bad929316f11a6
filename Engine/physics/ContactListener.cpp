/*
 * Gives the colliders under a new listener the result of their own upward search, not simply this
 * listener.
 */
#include "Engine/physics/ContactListener.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/Node.h"

namespace Engine {

void ContactListener::OnCreate() {
    for (Collider* collider : GetNode().GetComponentsInChildren<Collider>(true)) {
        collider->m_listener = collider->GetNode().GetComponentInParent<ContactListener>();
    }
}

}  // namespace Engine
