/*
 * Builds a square of cell offsets once, then tests each of those cells around a node with the
 * default rule.
 */
#include "Script/framework/path/GridShapeTraversalProvider.h"

#include <stdexcept>

namespace VOzizevode {

GridShapeTraversalProvider GridShapeTraversalProvider::SquareShape(int width) {
    if (width % 2 != 1) throw std::invalid_argument("only odd widths are supported");
    GridShapeTraversalProvider provider;
    // Integer division makes the square symmetrical: width 3 runs from -1 to 1 on both axes, nine
    // cells in all.
    for (int dx = -width / 2; dx <= width / 2; ++dx) {
        for (int dz = -width / 2; dz <= width / 2; ++dz) provider.shape.emplace_back(dx, dz);
    }
    return provider;
}

bool GridShapeTraversalProvider::CanTraverse(const Path& path, const GridGraph& graph, const GridNode& node) const {
    return std::ranges::all_of(shape, [&](glm::ivec2 offset) {
        const GridNode* cell = graph.GetNode(node.x + offset.x, node.z + offset.y);
        // A missing cell counts as closed. The test stops at the first closed cell.
        return cell && DefaultCanTraverse(path, *cell);
    });
}

}  // namespace VOzizevode
