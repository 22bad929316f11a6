/*
 * Turns a JSON resource into an immutable blueprint tree, and that tree into live nodes. `Load`
 * wraps `Read` with the cache and error logging; `Read` resolves includes and lets `ReadNode`
 * parse the tree recursively. `Instantiate` then works from the blueprint alone: `Build` creates
 * the nodes and attaches components, and only afterwards are these awakened together.
 */
#include "Engine/scene/Template.h"

#include "Engine/core/Log.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"
#include "Engine/scene/ComponentTypes.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/TemplateSource.h"

namespace Engine {

// One parsed node, shared by all instances and never changed after `Read`. A part holds a factory
// instead of a component, so that each instance gets its own.
struct Template::Blueprint {
    struct Part {
        ComponentTypes::Factory create;
        bool enabled;
    };

    std::string name;
    std::string tag;
    std::optional<int> layer;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    bool active = true;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

Vec3 ReadEuler(const Json& json) {
    return json.IsNumber() ? Vec3(0, 0, json.As<float>()) : json.As<Vec3>();
}

// Two numbers leave z unscaled: [2, 3] becomes (2, 3, 1).
Vec3 ReadScale(const Json& json) {
    return json.IsArray() && json.Items().size() == 2 ? Vec3(json.As<Vec2>(), 1) : json.As<Vec3>();
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    return Resources::Cached<const Template>(path, [path]() -> std::shared_ptr<const Template> {
        // Checked first because `Read` would throw for a missing resource, and that would be
        // logged as an error.
        if (!Resources::Exists(path, ".json")) return nullptr;
        try {
            return Read(path);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
            return nullptr;
        }
    });
}

std::shared_ptr<const Template> Template::Read(std::string_view path) {
    const Json json = LoadWithIncludes(path);
    Blueprint root = ReadNode(json);
    json.CheckAllRead();
    // For "UI/Dialog" this gives "Dialog". Without a slash `rfind` returns npos, and adding 1
    // wraps it to 0, so the whole path is the name.
    if (root.name.empty()) root.name = path.substr(path.rfind('/') + 1);
    auto result = std::make_shared<Template>();
    result->m_root = std::make_shared<const Blueprint>(std::move(root));
    return result;
}

Template::Blueprint Template::ReadNode(const Json& json) {
    Blueprint node;
    for (const auto& [key, value] : json.Members()) {
        if (key == "name") {
            node.name = value.As<std::string>();
        } else if (key == "tag") {
            node.tag = value.As<std::string>();
        } else if (key == "layer") {
            node.layer = LayerNamed(value.As<std::string>());
        } else if (key == "at") {
            node.position = value.As<Vec3>();
        } else if (key == "rotation") {
            node.rotation = Euler(ReadEuler(value));
        } else if (key == "scale") {
            node.scale = ReadScale(value);
        } else if (key == "active") {
            node.active = value.As<bool>();
        } else if (key == "children") {
            for (const Json& child : value.Items()) node.children.push_back(ReadNode(child));
        } else if (const auto read = System<ComponentTypes>().Find(key)) {
            // The node's own keys are compared first, so a component type cannot be reached under
            // one of those names. A value that is not an object has no place for "enabled" and
            // counts as enabled.
            node.parts.push_back({read(value), !value.IsObject() || value.Get("enabled", true)});
        } else {
            json.Fail("unknown key \"" + key + '"');
        }
    }
    return node;
}

const std::string& Template::Name() const {
    return m_root->name;
}

// Awakening waits until the whole tree stands, so a component's creation step can already find
// nodes and components that come later in the template.
Node* Template::Instantiate(Node* parent) const {
    std::vector<Component*> components;
    Node* root = Build(*m_root, parent, components);
    Node::Awaken(components);
    return root;
}

Node* Template::Build(const Blueprint& blueprint, Node* parent, std::vector<Component*>& components) {
    Node* node = Node::Create(blueprint.name, parent);
    node->tag = blueprint.tag;
    // Without a layer of its own the node keeps the one it got from `Node::Create`.
    node->layer = blueprint.layer.value_or(node->layer);
    node->SetLocalPosition(blueprint.position);
    node->SetLocalRotation(blueprint.rotation);
    node->SetLocalScale(blueprint.scale);
    node->SetActive(blueprint.active);
    for (const auto& part : blueprint.parts) {
        // A node's components enter the list before the recursion into its children, which gives
        // `Awaken` the order of parents first.
        Component* component = components.emplace_back(part.create());
        node->Attach(*component);
        if (!part.enabled) component->SetEnabled(false);
    }
    for (const Blueprint& child : blueprint.children) Build(child, node, components);
    return node;
}

Node* Instantiate(std::string_view templatePath, Node* parent) {
    const auto loaded = Template::Load(templatePath);
    return loaded ? loaded->Instantiate(parent) : nullptr;
}

}  // namespace Engine
