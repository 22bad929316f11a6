#pragma once

#include "Engine/navigation/Path.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Pathfinder;

/// Rounds the corners of the paths that the `PathRequester` on its node gets, as far as obstacles allow.
class PathSmoother final : public Component {
public:
    /// Longer stretches are divided first.
    float maxSegmentLength = 2;
    /// How often each point is drawn halfway towards the middle of its neighbours.
    int iterations = 2;

    void Apply(Path& path, const Pathfinder& service) const;

private:
    void OnCreate() override;
};

}  // namespace Engine
