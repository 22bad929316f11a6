/*
 * Combines creation, the enabled flag, life and the node's state into one active flag, and sends
 * OnEnable or OnDisable only when that flag flips.
 */
#include "Engine/scene/Component.h"

#include "Engine/core/Guard.h"
#include "Engine/scene/Node.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshActive();
}

void Component::RunCreate() {
    if (m_created || !IsAlive()) return;
    m_created = true;
    Guarded(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RefreshActive() {
    const bool active = m_created && m_enabled && IsAlive() && m_node->IsActiveInHierarchy();
    if (active == m_active) return;
    // Stored before the callbacks run, so a nested refresh that finds the same state returns at
    // once.
    m_active = active;
    OnActiveChanged();
    if (active) {
        Guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::OnDestroy() {
    std::erase(m_node->m_components, this);
    RefreshActive();
    if (m_created) OnRemove();
}

}  // namespace Engine
