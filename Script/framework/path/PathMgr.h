#pragma once

#include "Script/framework/Singleton.h"

namespace Engine {
class Pathfinder;
}

namespace VOzizevode {

/// Sets up path-finding and avoidance for one game scene, from the two templates under "Prefabs/Path/".
class PathMgr final : public JMonoPersistSingleton<PathMgr>, public ICommonMgr {
public:
    /// False, without a log line, when a template is missing.
    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// Makes the graph anew from the arena as it stands.
    void ScanMap();
    /// Ends path-finding; avoidance goes with the manager's node.
    void Clear();
    /// Null outside the game scene.
    Pathfinder* AStar() const { return astar; }

private:
    void OnCreate() override {}

    Ref<Pathfinder> astar;
};

}  // namespace VOzizevode
