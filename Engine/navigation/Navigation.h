#pragma once

#include "Engine/core/LiveList.h"

namespace Engine {

class AvoidanceAgent;
class AvoidanceSimulator;
class Pathfinder;
class PathFollower;
class PathRequester;

/// Knows this module's components, and runs them once a frame: the followers ask for paths, the requests are answered,
/// the followers say where they want to go, avoidance corrects that, and they move.
struct Navigation {
    Navigation();

    Ref<Pathfinder> pathfinder;
    Ref<AvoidanceSimulator> simulator;
    LiveList<PathRequester> requesters;
    LiveList<PathFollower> followers;
    LiveList<AvoidanceAgent> agents;

private:
    void Step();
};

}  // namespace Engine
