#pragma once

#include <vector>

#include "Engine/ui/Affine.h"

namespace Engine {

class Component;
class Node;
class TouchArea;

/// All that shows under a node, from the back to the front. Drawing and hit testing both go by it, so they agree.
/// It is made when needed and is good only while the tree stays as it is.
class DrawOrder {
public:
    /// What a node inherits from the panels and buttons above it.
    struct Context {
        Rect clip;  ///< In the world.
        Affine pose{};
        Color tint = kWhite;
        bool isClipped = false;  ///< By a panel, not only by the screen's edges.
    };

    /// An enabled Widget or Drawable, or a TouchArea that catches the pointer.
    struct Item {
        Component* component;
        Context context;
    };

    explicit DrawOrder(const Node& root);

    const std::vector<Item>& Items() const { return m_items; }

    /// What a press on a point of the world reaches, if anything.
    TouchArea* HitTest(Vec2 point) const;

private:
    /// A panel that waits for its turn.
    struct Layer {
        int depth;
        const Node* node;
        Context context;
    };

    void AddPanel(const Node& node, const Context& context);
    void AddNode(const Node& node, Context context, std::vector<Layer>& layers);

    std::vector<Item> m_items;
};

}  // namespace Engine
