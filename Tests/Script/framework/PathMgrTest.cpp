/*
 * Checks that PathMgr blocks the field's outline only after a scan and cleans up when terminated,
 * and that a square footprint fits only where the nodes it covers are open and inside the grid.
 */
#include "Script/framework/path/PathMgr.h"

#include "Engine/navigation/Pathfinder.h"
#include "Script/framework/path/GridShapeTraversalProvider.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

using PathService = Testing::EngineTest;

TEST_F(PathService, ScansTheArenaOfEachVisitAndLeavesNothingBehind) {
    Node* root = Node::Create("App");
    // The box is 4 wide and sits at x = 0, z = 0, right across the line from z = -3 to 3 that is
    // tested below.
    Build(R"({"layer": "FieldOutLine", "at": [0, 1, 0], "boxCollider": {"size": [4, 2, 1]}})");
    for (int visit = 0; visit < 2; ++visit) {
        PathMgr& paths = PathMgr::Instance();
        ASSERT_TRUE(paths.Initialize(root));
        EXPECT_TRUE(paths.AStar()->IsClear({0, -3}, {0, 3}, {}));
        paths.ScanMap();
        EXPECT_FALSE(paths.AStar()->IsClear({0, -3}, {0, 3}, {}));

        paths.Terminate();
        EXPECT_EQ(Pathfinder::Active(), nullptr);
        EXPECT_EQ(root->ChildCount(), 0);
    }
}

TEST(SquareFootprint, KeepsAwayFromClosedNodesAndTheEdge) {
    GridGraph graph({0, 0}, {7, 7}, 1);
    graph.Nodes()[graph.IndexOf(*graph.GetNode(4, 4))].walkable = false;
    struct Case {
        int width, x, z;
        bool open;
    };
    // Width 3 covers one node to each side: at (3, 3) it touches the closed (4, 4), at (2, 2) it
    // ends at 3, and at x = 0 it would need x = -1.
    for (const Case c : {Case{1, 3, 3, true}, {1, 4, 4, false}, {3, 3, 3, false}, {3, 2, 2, true}, {3, 0, 2, false}}) {
        const auto rule = GridShapeTraversalProvider::SquareShape(c.width);
        EXPECT_EQ(rule.CanTraverse({}, graph, *graph.GetNode(c.x, c.z)), c.open) << c.width << ' ' << c.x;
    }
    EXPECT_THROW(GridShapeTraversalProvider::SquareShape(2), std::invalid_argument);
    EXPECT_THROW(GridShapeTraversalProvider::SquareShape(-1), std::invalid_argument);
}

}  // namespace
}  // namespace VOzizevode
