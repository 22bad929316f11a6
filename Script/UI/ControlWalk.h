#pragma once

#include <vector>

#include "Engine/scene/Node.h"

namespace VOzizevode {

/// Visits a widget tree in the order that decides which of two controls of one name counts: a node, then its children
/// that are leaves, then its other children from the last to the first, each with all below it. `visit(node, isLeaf)`
/// returns whether to look below that node; the root never counts as a leaf.
template <class Visitor>
void WalkControls(Engine::Node& root, Visitor visit) {
    std::vector<Engine::Node*> stack{&root};
    while (!stack.empty()) {
        Engine::Node* node = stack.back();
        stack.pop_back();
        if (!visit(*node, false)) continue;
        for (Engine::Node* child : node->Children()) {
            if (child->ChildCount() > 0) {
                stack.push_back(child);
            } else {
                visit(*child, true);
            }
        }
    }
}

}  // namespace VOzizevode
