// The arithmetic of local avoidance: which velocity a walker should take among its neighbours.
//
// It takes two steps. A walker first turns its wish along the edge of whoever stands in its way, which is what
// carries it round a standing group. Each neighbour then rules out a half-plane of velocities that would end in a
// collision soon, and the walker takes the remaining velocity that is closest to its wish.
#pragma once

#include <span>

#include "Engine/core/Math.h"

namespace Engine::Steering {

inline constexpr int kMostNeighbours = 8;

/// Someone near the walker, as seen from it.
struct Neighbour {
    Vec2 offset;
    Vec2 velocity;
    float clearance;  ///< both radii together
    bool yields;      ///< it avoids the walker too, so each goes half of the way
    bool standing;
};

/// The side on which to pass, kept from frame to frame so that a walker does not dither.
enum class Side { None = 0, Left = 1, Right = -1 };

/// The heading nearest to the unit vector `wanted` that no standing neighbour blocks within `reach`, or `wanted`
/// when hemmed in. `side` comes back as the side taken, or None when nobody is in the way.
Vec2 Detour(Vec2 wanted, float reach, std::span<const Neighbour> neighbours, Side& side);

/// The velocity nearest to `wanted`, and no faster, that keeps clear of the neighbours for `horizon` seconds.
Vec2 SafeVelocity(Vec2 current, Vec2 wanted, float horizon, std::span<const Neighbour> neighbours);

}  // namespace Engine::Steering
