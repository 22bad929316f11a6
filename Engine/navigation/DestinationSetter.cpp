/*
 * Links itself to its node's follower, and clears that follower's destination when a target gives
 * way to another or to null; a first target clears nothing.
 */
#include "Engine/navigation/DestinationSetter.h"

#include "Engine/navigation/PathFollower.h"
#include "Engine/scene/Node.h"

namespace Engine {

void DestinationSetter::OnCreate() {
    m_follower = GetNode().GetComponent<PathFollower>();
    if (m_follower) m_follower->m_setter = this;
}

void DestinationSetter::SetTarget(Node* target) {
    if (target && target == m_target) return;
    m_target = target;
    if (std::exchange(m_hadTarget, target != nullptr) && m_follower) m_follower->ClearDestination();
}

}  // namespace Engine
