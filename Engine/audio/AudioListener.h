#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// The player's ears. Sources are heard from the node of the newest active listener, or, without one, from the origin.
class AudioListener final : public Component {
public:
    /// Where a point of the world lies for the ears: x to their right.
    static Vec3 ToEars(Vec3 world);

private:
    void OnCreate() override;
};

}  // namespace Engine
