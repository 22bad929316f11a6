#pragma once

#include "Engine/physics/Collider.h"

namespace Engine {

/// Where a move was stopped.
struct CollisionFlags {
    bool below = false;
    bool sides = false;
    bool above = false;
};

/// An upright capsule that stands on its node's origin and moves only when told to: it stops at the ground, and slides
/// along walls and other characters. It never climbs on another character. Its node may be put anywhere at any time;
/// from an overlap it works its way out in its next moves.
///
/// `"characterController": {"radius": 0.35, "height": 1.4}`
class CharacterController final : public Collider {
public:
    struct Settings {
        float radius = 0.35F;
        float height = 1.4F;

        static Settings Read(const Json& json);
    };

    explicit CharacterController(const Settings& settings);

    /// It leaves it to another character that overlaps it to give way.
    bool anchored = false;

    /// In the world, so with the node's scale.
    float Radius() { return WorldSolid().radius; }

    /// Moves the node by as much of `motion` as is free. Does nothing while the controller is not active.
    CollisionFlags Move(Vec3 motion);

private:
    /// One part of a move, short enough to treat whatever is near as flat.
    Vec3 Slide(const Solid& solid, Vec3 motion, CollisionFlags& flags);
};

}  // namespace Engine
