#pragma once

#include "Engine/scene/Component.h"

namespace Engine {

class Node;
class PathFollower;

/// Keeps the destination of the `PathFollower` on its node on another node. Add the follower first.
class DestinationSetter final : public Component {
public:
    Node* Target() const { return m_target; }
    /// The way to a former target is forgotten.
    void SetTarget(Node* target);

private:
    void OnCreate() override;

    Ref<Node> m_target;
    Ref<PathFollower> m_follower;
    bool m_hadTarget = false;
};

}  // namespace Engine
