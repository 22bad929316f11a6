/*
 * Spawns the path-finder and the avoidance simulator under the manager's root, and keeps a
 * reference only to the former, which scanning and clearing work through.
 */
#include "Script/framework/path/PathMgr.h"

#include "Engine/navigation/Pathfinder.h"
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {

bool PathMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    const Node* holder = ResourceMgr::Instance().SpawnGameObject("Prefabs/Path/AStar", Root());
    astar = holder ? holder->GetComponent<Pathfinder>() : nullptr;
    // Without a path-finder the simulator is not spawned.
    if (!astar) return false;
    astar->logResults = false;
    return ResourceMgr::Instance().SpawnGameObject("Prefabs/Path/RVOSimulator", Root()) != nullptr;
}

void PathMgr::Terminate() {
    Clear();
    Release();
}

void PathMgr::ScanMap() {
    if (astar) astar->Scan();
}

void PathMgr::Clear() {
    if (!astar) return;
    astar->paused = true;
    // Destroys the whole node instead of returning it to the resource pool.
    Destroy(&astar->GetNode());
}

}  // namespace VOzizevode
