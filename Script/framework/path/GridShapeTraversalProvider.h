#pragma once

#include <vector>

#include "Engine/navigation/Path.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// The traversal rule of something wide: a node is open only if every cell of a footprint round it is.
class GridShapeTraversalProvider final : public TraversalRule {
public:
    /// A footprint of `width` by `width` cells. Throws unless that is odd and positive.
    static GridShapeTraversalProvider SquareShape(int width);

    bool CanTraverse(const Path& path, const GridGraph& graph, const GridNode& node) const override;

private:
    /// In cells, as (x, z).
    std::vector<glm::ivec2> shape;
};

}  // namespace VOzizevode
