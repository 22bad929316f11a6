/*
 * Prints the scene's nodes as an indented tree, one answer to a node, and saves screenshots.
 */
#include "Tools/drive/Commands.h"
#include "Engine/core/Guard.h"
#include "Engine/scene/Node.h"

namespace Drive {

using namespace Engine;

namespace {

// Writes a node before its children, two spaces deeper at each level, so a node at depth 3 is
// indented by 6.
void PrintNode(Driver& driver, const Node& node, std::size_t depth) {
    std::string line = std::string(depth * 2, ' ') + node.name;
    for (const Component* component : node.Components()) {
        const std::string type = TypeName(typeid(*component));
        // Keeps what follows the last colon: "Engine::Sprite" becomes "Sprite". Without a colon
        // `rfind` gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        line += " [" + type.substr(type.rfind(':') + 1) + ']';
    }
    // Only the node's own switch is looked at, so a child of an inactive node is not marked
    // itself.
    driver.Answer(node.IsActiveSelf() ? line : line + " (inactive)");
    for (const Node* child : node.Children()) PrintNode(driver, *child, depth + 1);
}

void Tree(Driver& driver, Arguments& /*arguments*/) {
    for (const Node* root : Node::Roots()) PrintNode(driver, *root, 0);
}

void Shot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Rest();
    if (!driver.Host().Screenshot().SavePng(file)) throw Failure("cannot write " + file);
}

}  // namespace

void AddLookCommands(Driver& driver) {
    driver.Add("tree", Tree);
    driver.Add("shot", Shot);
}

}  // namespace Drive
