#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class Component;
class Json;
class Node;

/// A tree of nodes with components, read once from a JSON resource and instanced any number of times.
///
/// A node's own keys are "name" (the root is named after its file by default), "at", "rotation" (Euler angles, or one
/// number about z), "scale", "active", "layer" (by default its parent's), "tag" and "children". Every other key is a
/// component (see `ComponentTypes`), which may carry `"enabled": false`. Includes are described in TemplateSource.h.
class Template {
public:
    /// Null, without a log line, when there is no such resource; null, with an error line, when it is faulty.
    static std::shared_ptr<const Template> Load(std::string_view path);
    /// Reads the resource anew. Throws a `ContentError` that names the file and the node.
    static std::shared_ptr<const Template> Read(std::string_view path);

    const std::string& Name() const;

    /// Builds the tree as the last child of `parent`, or as a root, with the template's pose as its local pose. Then
    /// every component gets its `OnCreate`, parents first, and then the active ones their `OnEnable`.
    Node* Instantiate(Node* parent = nullptr) const;

private:
    struct Blueprint;

    static Blueprint ReadNode(const Json& json);
    static Node* Build(const Blueprint& blueprint, Node* parent, std::vector<Component*>& components);

    std::shared_ptr<const Blueprint> m_root;
};

/// A rotation and a scale in the forms that a node's keys take.
Vec3 ReadEuler(const Json& json);
Vec3 ReadScale(const Json& json);

/// Loads and instances in one; null when the template is missing or faulty.
Node* Instantiate(std::string_view templatePath, Node* parent = nullptr);

}  // namespace Engine
