#pragma once

#include "Engine/ui/Affine.h"

namespace Engine {

class Node;

/// From the space of `node` to that of `ancestor`. It holds also while the ancestor is scaled to nothing.
Affine Between(const Node& node, const Node& ancestor);

/// The node's box, else its widget's natural area, else nothing.
Rect AreaOf(const Node& node);

/// What children are anchored to: the node's box, or the screen about its origin when it has none.
Rect FrameOf(const Node& node);

/// The room that a node takes, in its own space: its box, or without one all that it and its active children cover.
Rect BoundsOf(const Node& node);
/// The room that the node's active children take, in the node's space.
Rect ContentBoundsOf(const Node& node);

/// Shifts a node's local position in the plane.
void MoveBy(Node& node, Vec2 shift);

}  // namespace Engine
