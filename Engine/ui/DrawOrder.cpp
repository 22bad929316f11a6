/*
 * Flattens a node tree into a list from back to front. AddNode walks the nodes of one panel, adds
 * their components with the inherited context, and sets aside child panels of non-zero depth.
 * AddPanel then sorts these and places them behind or in front of the panel's own items. A depth
 * therefore counts only within the enclosing panel.
 */
#include "Engine/ui/DrawOrder.h"

#include <algorithm>

#include "Engine/render/Drawable.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/Widget.h"
#include "Engine/ui/controls/Button.h"

namespace Engine {
namespace {

/// Takes in what the node's own components hand down.
void Inherit(const Node& node, DrawOrder::Context& context) {
    const Affine toWorld = Affine::Of(node.WorldMatrix());
    for (const Component* component : node.Components()) {
        if (const auto* button = dynamic_cast<const Button*>(component)) {
            context.tint *= button->Tint();
            // Read from right to left: a world point goes into the button's space, is posed there,
            // returns to the world and takes the outer poses.
            if (button->IsSunk()) context.pose = context.pose * toWorld * button->Pose() * toWorld.Inverse();
        } else if (const auto* element = dynamic_cast<const Element*>(component)) {
            context.tint.a *= element->alpha;
            if (const auto* panel = dynamic_cast<const Panel*>(element); panel && panel->clips) {
                // Clips are upright rectangles, so a turned panel clips to the bounds around its
                // window.
                context.clip = context.clip.Intersected(toWorld.Bounds(panel->Window()));
                context.isClipped = true;
            }
        }
    }
}

bool TakesPart(const Component& component) {
    // For a touch area this alone decides; the test of IsEnabled below is not reached.
    if (const auto* area = dynamic_cast<const TouchArea*>(&component)) return area->CatchesPointer();
    return component.IsEnabled() &&
           (dynamic_cast<const Widget*>(&component) || dynamic_cast<const Drawable*>(&component));
}

}  // namespace

DrawOrder::DrawOrder(const Node& root) {
    AddPanel(root, {.clip = UiSpace::WorldArea()});
}

void DrawOrder::AddPanel(const Node& node, const Context& context) {
    const auto start = std::ssize(m_items);
    std::vector<Layer> layers;
    AddNode(node, context, layers);
    const auto ownCount = std::ssize(m_items) - start;

    std::ranges::stable_sort(layers, {}, &Layer::depth);
    for (const Layer& layer : layers) {
        const auto end = std::ssize(m_items);
        AddPanel(*layer.node, layer.context);
        // Negative depths come first in the sorted list, so the panel's own items are still the
        // last ones before the new layer, and the rotation puts it just behind them. Depths 1, -1
        // and -2 end up as -2, -1, own, 1.
        if (layer.depth < 0) std::rotate(m_items.begin() + end - ownCount, m_items.begin() + end, m_items.end());
    }
}

void DrawOrder::AddNode(const Node& node, Context context, std::vector<Layer>& layers) {
    Inherit(node, context);
    // A clip only shrinks on the way down, so nothing below could show either.
    if (context.clip.IsEmpty()) return;
    for (Component* component : node.Components()) {
        if (TakesPart(*component)) m_items.push_back({component, context});
    }
    for (const Node* child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Panel* panel = child->GetComponent<Panel>();
        if (!panel) {
            AddNode(*child, context, layers);
        } else if (panel->depth == 0) {
            // Depth 0 is drawn at its place in the tree, and its own layers are settled inside it.
            AddPanel(*child, context);
        } else {
            layers.push_back({panel->depth, child, context});
        }
    }
}

TouchArea* DrawOrder::HitTest(Vec2 point) const {
    TouchArea* front = nullptr;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        auto* area = dynamic_cast<TouchArea*>(item->component);
        if (!area || !item->context.clip.Contains(point) || !area->Covers(point)) continue;
        // The search goes on behind an area only while that area lets the press through. If A lets
        // it through to B but B not to C, the result is B.
        if (front && !front->LetsThroughTo(area->GetNode())) break;
        front = area;
    }
    return front;
}

}  // namespace Engine
