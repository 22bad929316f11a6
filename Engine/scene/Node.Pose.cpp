/*
 * Converts between the local pose, which is stored, and the world pose, which is worked out
 * through the chain of parents. Setters for world values turn them into local ones, and the local
 * setters mark the node and its subtree as moved. WorldMatrix rebuilds its cached matrix only when
 * that mark is set.
 */
#include <glm/gtc/quaternion.hpp>

#include "Engine/scene/Node.h"

namespace Engine {

void Node::SetLocalPosition(Vec3 position) {
    m_localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    m_localRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    m_localScale = scale;
    MarkMoved();
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

const Mat4& Node::WorldMatrix() const {
    if (std::exchange(m_moved, false)) {
        const Mat4 local = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
        m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
    }
    return m_worldMatrix;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    // Undoes the local pose in reverse order: offset, then rotation, then scale.
    Vec3 local = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    // An axis that is scaled to nothing has no way back.
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_localScale[axis] == 0 ? 0 : local[axis] / m_localScale[axis];
    return local;
}

void Node::MarkMoved() {
    // A marked node has only marked descendants, because WorldMatrix clears the marks of the
    // parents along with the node's own, so the walk can stop here.
    if (std::exchange(m_moved, true)) return;
    for (Node* child : m_children) child->MarkMoved();
}

}  // namespace Engine
