/*
 * Keeps the tree of nodes and passes active state and destruction down through it. A node sits in
 * exactly one sibling list while linked: its parent's children, or the scene roots when it has no
 * parent; Siblings picks the list for the code that links, unlinks or reorders. Activity is
 * settled for a whole subtree first, and only then are the components told, so their callbacks see
 * a consistent tree.
 */
#include "Engine/scene/Node.h"

#include <stdexcept>

#include "Engine/core/System.h"

namespace Engine {
namespace {

struct SceneRoots {
    std::vector<Node*> nodes;
};

Node* FindActive(std::span<Node* const> nodes, std::string_view name) {
    for (Node* node : nodes) {
        // An inactive node hides its whole subtree from the search.
        if (!node->IsActiveSelf()) continue;
        if (node->name == name) return node;
        if (Node* found = FindActive(node->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
    Node* node = new Node;
    ObjectTable::Adopt(std::unique_ptr<Object>(node));
    node->name = std::move(name);
    node->m_parent = parent;
    node->Siblings().push_back(node);
    // Needs the parent link set above, since the result depends on the parent's state.
    node->RefreshActiveInHierarchy();
    if (!parent) return node;
    node->layer = parent->layer;
    if (!parent->IsAlive()) Destroy(node);
    return node;
}

Node* Node::FindInScene(std::string_view name) {
    return FindActive(Roots(), name);
}

std::span<Node* const> Node::Roots() {
    return System<SceneRoots>().nodes;
}

void Node::OnDestroy() {
    RefreshActiveInHierarchy();
    while (!m_components.empty()) Destroy(m_components.front());
    DestroyChildren();
    // A node that still has a parent moves to the roots here, so the erase that follows works on
    // the root list.
    SetParent(nullptr);
    std::erase(Siblings(), this);
    // A child whose own destruction led here is still linked, and unlinks itself when it goes on.
}

void Node::SetParent(Node* parent, Keep keep) {
    // A node being destroyed may still move to the roots, as OnDestroy needs, but not under
    // another parent.
    if (parent == m_parent || (parent && !IsAlive())) return;
    // IsBelow counts the node itself, so this also rejects a node as its own parent.
    if (parent && parent->IsBelow(this)) throw std::logic_error("node " + name + " cannot be its own ancestor");

    const bool keepWorld = keep == Keep::WorldPose;
    // The world pose has to be read before Link, which changes the parent it is worked out from.
    const Vec3 position = keepWorld ? Position() : kZero;
    const Quat rotation = keepWorld ? Rotation() : kNoRotation;
    const Vec3 scale = keepWorld ? WorldScale() : kOne;
    Link(parent);
    if (keepWorld) {
        const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
        // A world scale of 6 under a parent scale of 2 becomes a local 3. If the parent is flat on
        // one axis, the local scale is kept as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) m_localScale = scale / parentScale;
        SetPosition(position);
        SetRotation(rotation);
    }
    // Nothing may stay below a node whose memory is about to be freed.
    if (parent && !parent->IsAlive()) return Destroy(this);
    // The node's own flag stays the same; the call works out its state under the new parent and
    // tells the components only if that changed.
    SetActive(m_activeSelf);
}

void Node::Link(Node* parent) {
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    MarkMoved();
}

std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : System<SceneRoots>().nodes;
}

Node* Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index] : nullptr;
}

void Node::DestroyChildren() {
    ForEachChild([](Node& child) { Destroy(&child); });
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places after the node was taken out: moving A to 1 in A, B, C gives B, A,
    // C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsBelow(const Node* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsBelow(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : m_children) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name, so when the rest of the path fails under one of them, the
        // loop tries the next.
        Node* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
    for (Node* child : m_children) {
        if (child->name == descendantName) return child;
        if (Node* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + '/' + name : name;
}

void Node::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (Node* child : m_children) child->SetLayerRecursively(newLayer);
}

void Node::SetActive(bool active) {
    m_activeSelf = active;
    const bool wasActive = m_activeInHierarchy;
    RefreshActiveInHierarchy();
    if (wasActive == m_activeInHierarchy) return;
    // The whole tree has its new state before any component hears of it.
    std::vector<Component*> components;
    // Subtrees that are switched off themselves are left out, since a change above them does not
    // alter their state.
    CollectComponents(components, false);
    for (Component* component : components) component->RefreshActive();
}

void Node::RefreshActiveInHierarchy() {
    const bool active = m_activeSelf && IsAlive() && (!m_parent || m_parent->m_activeInHierarchy);
    // The children depend on this node only through this flag, so an unchanged value ends the
    // walk.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    for (Node* child : m_children) child->RefreshActiveInHierarchy();
}

void Node::Attach(Component& component) {
    component.m_node = this;
    m_components.push_back(&component);
    if (!IsAlive()) Destroy(&component);
}

void Node::CollectComponents(std::vector<Component*>& components, bool includeInactive) const {
    components.insert(components.end(), m_components.begin(), m_components.end());
    for (const Node* child : m_children) {
        if (includeInactive || child->m_activeSelf) child->CollectComponents(components, includeInactive);
    }
}

void Node::Awaken(std::span<Component* const> components) {
    // Two passes, so that each component in the span has had its OnCreate turn before this
    // function enables the first one.
    for (Component* component : components) component->RunCreate();
    for (Component* component : components) component->RefreshActive();
}

}  // namespace Engine
