// The solids that models are assembled from. Round ones stand on the y axis.
#pragma once

#include <span>

#include "Engine/render/shapes/Surface.h"

namespace Engine::Solids {

/// How finely curves are cut into straight pieces.
struct Fineness {
    float tolerance = 0.01F;  ///< How far a piece may stray from the curve.
    int sides = 0;            ///< Above 0: every circle has this many sides, whatever its size.

    int SidesOf(float radius) const;
};

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. Sharp bends stay sharp.
Surface Lathe(std::span<const Vec2> profile, Fineness fineness);
Surface Sphere(Vec3 radii, Fineness fineness);
/// The upper half of a sphere, closed underneath.
Surface Dome(Vec3 radii, Fineness fineness);
/// Two balls, one at the origin and one `length` above it, and the skin between them.
Surface Capsule(float bottomRadius, float topRadius, float length, Fineness fineness);
/// Stands on the origin. With equal radii it is a cylinder.
Surface Cone(float bottomRadius, float topRadius, float height, Fineness fineness);
Surface RoundedBox(Vec3 size, float rounding, Fineness fineness);
/// Lies flat. An arc of less than 360 degrees is centred on +z.
Surface Torus(float radius, float thickness, float arcDegrees, Fineness fineness);
/// A closed hose along a path of (x, y, z, radius) points.
Surface Tube(std::span<const Vec4> path, Fineness fineness);
/// An outline in the xy plane made `depth` thick. A `bevel` above 0 narrows both faces and leaves a sharp edge.
Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel);
/// One face that looks up.
Surface Disc(Vec2 radii, Fineness fineness);
/// One face that looks up, cut into squares of about `cell`, so that its colour can vary.
Surface Sheet(Vec2 size, float cell);

/// A curve through the points, with `steps` pieces between neighbours.
std::vector<Vec4> Spline(std::span<const Vec4> points, int steps, bool closed);

}  // namespace Engine::Solids
