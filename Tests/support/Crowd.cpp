/*
 * Sets up a floor on which walkers find paths around walls and avoid one another. The constructor
 * puts the collider, the avoidance simulator and the pathfinder on one node; `AddWall` changes the
 * ground and rescans it, and `AddWalker` equips a body and gives it a destination. Walkers are
 * kept as plain pointers to components of their nodes, so those nodes must outlive any use of
 * `Positions`.
 */
#include "Tests/support/Crowd.h"

#include "Engine/navigation/AvoidanceAgent.h"
#include "Engine/navigation/AvoidanceSimulator.h"
#include "Engine/navigation/PathFollower.h"
#include "Engine/navigation/PathSmoother.h"
#include "Engine/navigation/Pathfinder.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/scene/Node.h"

namespace Testing {

using namespace Engine;

Crowd::Crowd() {
    Node* floor = Node::Create("Floor");
    // One high and centred at -0.5, so its top lies at y = 0. The graph's 40 by 40 at 0.4 a node
    // makes 100 by 100 nodes, and its clearance of 0.35 is slightly more than `kRadius`.
    floor->AddComponent<BoxCollider>(BoxCollider::Settings{.size = {60, 1, 60}, .center = {0, -0.5F, 0}});
    floor->AddComponent<AvoidanceSimulator>(AvoidanceSimulator::Settings{});
    m_service = floor->AddComponent<Pathfinder>(Pathfinder::Settings{{{.size = {40, 40},
                                                                       .nodeSize = 0.4F,
                                                                       .clearance = 0.35F,
                                                                       .blockedBy = MaskOf({"Wall"}),
                                                                       .tags = {{MaskOf({"Mud"}), 1}}}}});
    m_service->logResults = false;
}

void Crowd::AddWall(Vec2 center, Vec2 size, const char* layer) {
    Node* wall = Node::Create("Wall");
    wall->layer = LayerNamed(layer);
    wall->AddComponent<BoxCollider>(BoxCollider::Settings{.size = AtHeight(size, 2)});
    // Two high and centred at 1, the wall stands from 0 to 2. It must be in place before the scan,
    // or the graph would miss it.
    wall->SetPosition(AtHeight(center, 1));
    m_service->Scan();
}

PathFollower& Crowd::AddWalker(Vec2 from, Vec2 to, Node* body) {
    if (!body) body = Node::Create("Walker");
    body->SetPosition(AtHeight(from, 0));
    auto* controller = body->GetComponent<CharacterController>();
    // A controller that the body already has is kept, and its radius goes to both avoidance and
    // path following, so that all three agree on the walker's size.
    if (!controller) controller = body->AddComponent<CharacterController>(CharacterController::Settings{kRadius});
    body->AddComponent<AvoidanceAgent>()->radius = controller->Radius();
    PathFollower& walker = *m_walkers.emplace_back(body->AddComponent<PathFollower>());
    body->AddComponent<PathSmoother>()->maxSegmentLength = 10;
    walker.destination = AtHeight(to, 0);
    walker.maxSpeed = 3;
    // At a speed of 3, a walker covers about 0.3 between two path requests.
    walker.repathInterval = 0.1F;
    walker.radius = controller->Radius();
    walker.waypointDistance = 0.3F;
    walker.gravity = {0, -9.8F, 0};
    return walker;
}

std::vector<Vec2> Crowd::Positions() const {
    std::vector<Vec2> positions;
    for (const PathFollower* walker : m_walkers) positions.push_back(OnGround(walker->GetNode().Position()));
    return positions;
}

}  // namespace Testing
