#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Object.h"
#include "Engine/scene/Component.h"

namespace Engine {

enum class HideFlags { None = 0, HideInHierarchy = 1 };

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// One object of the scene tree: a name, a pose, children and components. Destroying a node destroys its children and
/// components. A destroyed node still answers for its last world pose until the frame ends.
class Node final : public Object {
public:
    static Node* Create(std::string name, Node* parent = nullptr);
    /// The first active node of that name anywhere, parents before children.
    static Node* FindInScene(std::string_view name);
    /// The first `T` on an active node anywhere.
    template <class T>
    static T* FindComponentInScene();
    /// The nodes without a parent. Like `Children`, only for a walk that changes nothing.
    static std::span<Node* const> Roots();

    std::string name;
    std::string tag;
    int layer = 0;
    HideFlags hideFlags = HideFlags::None;

    // The tree.

    Node* Parent() const { return m_parent; }
    /// Null makes it a root. It becomes the last child. Throws if `parent` is this node or lies below it.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// For a walk that does not change the tree and calls nothing that might; otherwise use `ForEachChild`.
    std::span<Node* const> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null when there is none of that index.
    Node* Child(int index) const;
    /// Visits the children it has now, but for those that are destroyed or moved away meanwhile.
    template <class Visitor>
    void ForEachChild(Visitor&& visit) const;
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsBelow(const Node* ancestor) const;
    /// A child by name, or a deeper node by path ("Top/Gold/txt_Count"), active or not.
    Node* Find(std::string_view path) const;
    /// The first node of that name at any depth below, active or not, parents before children.
    Node* FindDescendant(std::string_view descendantName) const;
    /// The names from the root down to this node.
    std::string Path() const;
    void SetLayerRecursively(int newLayer);

    // Activation.

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // The pose relative to the parent.

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The pose in the world.

    Vec3 Position() const { return m_parent ? Vec3(WorldMatrix()[3]) : m_localPosition; }
    Quat Rotation() const;
    /// The product of the scales from the root down; exact unless a turned node is scaled unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Turns +z towards a point; does nothing when the node stands on it.
    void LookAt(Vec3 target, Vec3 up = kUp);
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` may be any base class or interface.

    /// The component's creation step runs inside this call.
    template <std::derived_from<Component> T, class... Args>
    T* AddComponent(Args&&... args);
    std::span<Component* const> Components() const { return m_components; }
    template <class T>
    T* GetComponent() const;
    template <std::derived_from<Component> T>
    T* GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Looks at this node, then upwards.
    template <class T>
    T* GetComponentInParent() const;
    /// Looks at this node, then below it.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class Component;
    friend class Template;

    Node() = default;

    void OnDestroy() override;
    void Attach(Component& component);
    void Link(Node* parent);
    std::vector<Node*>& Siblings() const;
    void MarkMoved();
    void RefreshActiveInHierarchy();
    /// The components of this node and of all below, parents first.
    void CollectComponents(std::vector<Component*>& components, bool includeInactive) const;
    static void Awaken(std::span<Component* const> components);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;
    Vec3 m_localPosition = kZero;
    Quat m_localRotation = kNoRotation;
    Vec3 m_localScale = kOne;
    mutable Mat4 m_worldMatrix{1};
    /// When set, it is set on every node below too.
    mutable bool m_moved = true;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
};

template <class T>
T* Node::FindComponentInScene() {
    for (const Node* root : Roots()) {
        if (!root->m_activeSelf) continue;
        if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class Visitor>
void Node::ForEachChild(Visitor&& visit) const {
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this) visit(*child);
    }
}

template <std::derived_from<Component> T, class... Args>
T* Node::AddComponent(Args&&... args) {
    T* added = Engine::Create<T>(std::forward<Args>(args)...);
    Component* const component = added;
    Attach(*component);
    Awaken({&component, 1});
    return added;
}

template <class T>
T* Node::GetComponent() const {
    for (Component* component : m_components) {
        if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInParent() const {
    if (T* found = GetComponent<T>()) return found;
    return m_parent ? m_parent->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (T* found = GetComponent<T>()) return found;
    for (const Node* child : m_children) {
        if (!includeInactive && !child->m_activeSelf) continue;
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    std::vector<T*> matches;
    for (Component* component : all) {
        if (T* found = dynamic_cast<T*>(component)) matches.push_back(found);
    }
    return matches;
}

}  // namespace Engine
