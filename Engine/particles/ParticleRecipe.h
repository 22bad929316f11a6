// What a template says about a particle system; all its instances share it. docs/models.md gives the format.
#pragma once

#include <vector>

#include "Engine/animation/Curve.h"

namespace Engine {

struct Stamp;

struct ParticleRecipe {
    /// Where particles are born, and the way they leave.
    enum class Source { Cone, Sphere, Dome, Circle, Ring, Box };
    enum class Facing { Camera, Velocity, Ground, Upright };
    /// The least and the most; each particle draws its own value between them.
    using Range = Vec2;

    static ParticleRecipe Read(const Json& json);

    // When particles are born.

    /// The seconds of one round. Without a loop, the last particle has died by then.
    float duration = 1;
    float startDelay = 0;
    bool loop = false;
    bool playOnEnable = true;
    /// (time, count), within a round.
    std::vector<Vec2> bursts;
    /// Particles a second.
    float rate = 0;

    // Where and how they move.

    Source source = Source::Cone;
    float radius = 0;
    /// Degrees: a cone's half angle, or how far above the ground a circle or a ring throws.
    float spread = 0;
    Vec3 box = kOne;
    Range life{1};
    Range speed{0};
    /// Added to each particle's own.
    Vec3 velocity = kZero;
    float gravity = 0;
    /// Speed falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// Degrees a second about the system's y axis.
    float orbit = 0;
    /// Particles stay where they were born when the system moves on, and so make a trail.
    bool inWorld = false;

    // How they look. Curves run from 0 at birth to 1 at death.

    const Stamp* stamp = nullptr;
    Facing facing = Facing::Camera;
    Range size{1};
    /// Height over width.
    float aspect = 1;
    Range angle{0};
    Range spin{0};
    Curve grow = 1;
    Curve alpha = 1;
    ColorCurve color;
    /// Each particle takes one of them, times `color`.
    std::vector<Color> tints{kWhite};
    float additive = 0;
    bool onTop = true;

    /// The furthest that any part of a particle gets from where the system was at its birth.
    float reach = 0;
};

}  // namespace Engine
