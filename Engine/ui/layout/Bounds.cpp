#include "Engine/ui/layout/Bounds.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/Widget.h"
#include "Engine/ui/layout/Box.h"

namespace Engine {

Affine Between(const Node& node, const Node& ancestor) {
    if (&node == &ancestor) return {};
    const Affine toParent = Affine::Of(ComposeMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale()));
    return (node.Parent() ? Between(*node.Parent(), ancestor) : Affine::Of(ancestor.WorldMatrix()).Inverse()) *
           toParent;
}

Rect AreaOf(const Node& node) {
    if (Box* box = node.GetComponent<Box>()) return box->Area();
    Widget* widget = node.GetComponent<Widget>();
    return widget ? widget->Area() : Rect{};
}

Rect FrameOf(const Node& node) {
    Box* box = node.GetComponent<Box>();
    return box ? box->Area() : Rect::Around(Vec2(0), UiSpace::Size());
}

Rect BoundsOf(const Node& node) {
    return node.GetComponent<Box>() ? AreaOf(node) : AreaOf(node).Joined(ContentBoundsOf(node));
}

Rect ContentBoundsOf(const Node& node) {
    Rect bounds;
    for (Node* child : node.Children()) {
        if (child->IsActiveSelf()) bounds = bounds.Joined(Between(*child, node).Bounds(BoundsOf(*child)));
    }
    return bounds;
}

void MoveBy(Node& node, Vec2 shift) {
    if (shift != Vec2(0)) node.SetLocalPosition(node.LocalPosition() + Vec3(shift, 0));
}

}  // namespace Engine
