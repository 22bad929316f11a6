#pragma once

#include "Engine/core/Object.h"

namespace Engine {

class Node;

/// A part of a node. It is made by `Node::AddComponent` or by a template, and is destroyed with its node at the
/// latest. It has no per-frame steps, so it costs nothing while it waits; a `Behaviour` has them.
class Component : public Object {
public:
    /// Not yet known in the constructor: use `OnCreate`.
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its node and all nodes above are active: true between `OnEnable` and `OnDisable`.
    bool IsActive() const { return m_active; }

protected:
    /// Called once, active or not. For a template's components, when the whole tree stands under its parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Also called before `OnRemove`, when an active component is destroyed.
    virtual void OnDisable() {}
    /// The destroy step: the component, or its whole node, is being destroyed.
    virtual void OnRemove() {}

private:
    friend class Behaviour;
    friend class Node;

    /// Lets `Behaviour` join the frame loop without claiming `OnEnable`.
    virtual void OnActiveChanged() {}
    void OnDestroy() final;
    void RunCreate();
    void RefreshActive();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_active = false;
};

}  // namespace Engine
