/*
 * Makes the surfaces of the basic solids as points with normals, joined into grids, fans and
 * clipped triangles. Most round solids are lists of rings in a (radius, height) plane that Revolve
 * turns about the y axis; tubes sweep a circle along a path, and extrusions fill an outline and
 * wall it in. Fineness::SidesOf turns a tolerance into a number of sides for the curved ones.
 * Where a hard edge is wanted, points are doubled so that each side keeps its own normal.
 */
#include "Engine/render/shapes/Solids.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <numeric>

namespace Engine::Solids {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;
constexpr float kFullTurn = kHalfTurn * 2;
constexpr int kFewestSides = 6;
constexpr int kMostSides = 40;
/// Cosine of the sharpest bend of a profile that is still shaded as a curve.
constexpr float kSmoothBend = 0.55F;

/// One circle of a lathed solid: (radius, height), and its normal in the same plane.
struct Ring {
    // Rings may share a place and differ in their normals, which makes a hard edge there.
    Vec2 place;
    Vec2 normal;
};

Vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}
// The unit normal on the right of the way from one point to the next: going up from (0, 0) to (0,
// 1) it is (1, 0). The points must differ, or the length divided by is 0.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}
// Positive when b lies anticlockwise of a.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Gives each ring one row of `sides` points and joins neighbouring rows into a closed band.
Surface Revolve(std::span<const Ring> rings, int sides) {
    Surface surface;
    for (const Ring& ring : rings) {
        for (int side = 0; side < sides; ++side) {
            // The half step puts the middle of a side, not a corner, across an axis: with 4 sides
            // the corners fall on the diagonals, so the result sits square to x and z.
            const Vec2 out = OnCircle(kQuarterTurn + kFullTurn * (float(side) + 0.5F) / float(sides));
            surface.AddPoint({out.x * ring.place.x, ring.place.y, out.y * ring.place.x},
                             {out.x * ring.normal.x, ring.normal.y, out.y * ring.normal.x});
        }
    }
    surface.AddGrid(0, uint32_t(sides), true);
    return surface;
}

// Adds steps + 1 rings, as both ends are included. The angle is a latitude: -90 degrees is the
// bottom, 0 the widest ring and 90 the top. `steps` must be above 0.
void AddArc(std::vector<Ring>& rings, float radius, float height, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 out = OnCircle(glm::mix(from, to, float(step) / float(steps)));
        rings.push_back({out * radius + Vec2(0, height), out});
    }
}

/// The part of a ball from latitude `from` to its top, stretched to `radii`.
Surface Ball(std::vector<Ring> rings, float from, Vec3 radii, Fineness fineness) {
    // Takes the share of a full turn that the arc covers: with 12 sides a sphere gets 6 steps and
    // a dome 3. Subtracting 0.01 stops a rounding error from pushing a whole number up to the
    // next.
    const int steps = int(std::ceil(float(fineness.SidesOf(std::max(radii.y, (radii.x + radii.z) / 2))) *
                                        (kQuarterTurn - from) / kFullTurn -
                                    0.01F));
    AddArc(rings, 1, 0, from, kQuarterTurn, std::max(steps, 2));
    Surface surface = Revolve(rings, fineness.SidesOf(std::max(radii.x, radii.z)));
    // The ball is made with radius 1 and stretched afterwards, so any rings passed in must be in
    // that unit size too.
    surface.Transform(glm::scale(Mat4(1), radii));
    return surface;
}

// A corner can be cut off if it does not turn clockwise and no other remaining point lies in its
// triangle or on its edge.
bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> left, uint32_t a, uint32_t b, uint32_t c) {
    const auto side = [&](uint32_t from, uint32_t to, uint32_t point) {
        return Cross(outline[to] - outline[from], outline[point] - outline[from]);
    };
    return side(a, b, c) >= 0 && std::ranges::none_of(left, [&](uint32_t point) {
               if (point == a || point == b || point == c) return false;
               return side(a, b, point) >= 0 && side(b, c, point) >= 0 && side(c, a, point) >= 0;
           });
}

/// Fills an anticlockwise outline, whose points the surface holds from `first` on, by clipping its ears.
void Fill(Surface& surface, uint32_t first, std::span<const Vec2> outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0U);
    // An outline that crosses itself runs out of ears; then any corner will do.
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        // The corner `b` and its neighbours among the points that are left, wrapping round at the
        // ends.
        const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        // Skips a corner that is no ear until a whole round has failed; the next one is then cut
        // regardless, so the loop ends. An outline of n points gives n - 2 triangles.
        if (!IsEar(outline, left, a, b, c) && ++misses <= left.size()) continue;
        surface.AddTriangle(first + a, first + b, first + c);
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
}

// Drops repeated points and a last one that equals the first, as an edge of no length has no
// normal.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    // This sums twice the signed area, of which only the sign matters. The square (0,0), (0,1),
    // (1,1), (1,0) gives -2 and is reversed.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

// Closes a ring with a fan about a new centre point. The ring's points are reused with the normals
// that they already have.
void AddCap(Surface& surface, uint32_t ring, uint32_t sides, Vec3 centre, Vec3 normal) {
    const uint32_t hub = surface.AddPoint(centre, normal);
    for (uint32_t side = 0; side < sides; ++side) {
        surface.AddTriangle(hub, ring + side, ring + (side + 1) % sides);
    }
}

}  // namespace

// A chord of a circle with n sides strays by about radius * (pi / n)^2 / 2, which solved for n
// gives this formula. Radius 1 at tolerance 0.026 gives 7 pairs, so 14 sides; at 0.002 it would be
// 50 and is held to 40. A number of sides that was asked for skips these limits and only has to
// reach 3.
int Fineness::SidesOf(float radius) const {
    if (sides > 0) return std::max(sides, 3);
    const int pairs = int(std::lround(kQuarterTurn * std::sqrt(std::abs(radius) / (2 * tolerance))));
    return std::clamp(pairs * 2, kFewestSides, kMostSides);
}

Surface Lathe(std::span<const Vec2> profile, Fineness fineness) {
    std::vector<Vec2> points(profile.begin(), profile.end());
    // Points on the axis close both ends with flat discs. Where the profile already ends on the
    // axis they are duplicates, which the erase removes. The profile must not be empty.
    points.insert(points.begin(), {0, points.front().y});
    points.emplace_back(0, points.back().y);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // RightOf points away from the axis only if the profile climbs.
    if (points.front().y > points.back().y) std::ranges::reverse(points);

    std::vector<Ring> rings;
    float widest = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 normal = RightOf(points[i], points[i + 1]);
        // Where the bend is gentle, the two stretches share a ring and their normals are added.
        // Otherwise a second ring at the same place keeps the edge sharp: a cylinder's three
        // stretches meet at right angles and make six rings.
        if (!rings.empty() && glm::dot(rings.back().normal, normal) > kSmoothBend) {
            rings.back().normal += normal;
        } else {
            rings.push_back({points[i], normal});
        }
        rings.push_back({points[i + 1], normal});
        widest = std::max(widest, points[i].x);
    }
    return Revolve(rings, fineness.SidesOf(widest));
}

Surface Sphere(Vec3 radii, Fineness fineness) {
    return Ball({}, -kQuarterTurn, radii, fineness);
}

// The first two rings are the flat underside, facing down. The rim then comes again as the ball's
// first ring, facing outwards.
Surface Dome(Vec3 radii, Fineness fineness) {
    return Ball({{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}}, 0, radii, fineness);
}

// Two part-balls, with the bottom one's centre at the origin and the top one's at `length`, so the
// solid runs from -bottomRadius to length + topRadius.
Surface Capsule(float bottomRadius, float topRadius, float length, Fineness fineness) {
    const int sides = fineness.SidesOf(std::max(bottomRadius, topRadius));
    const int steps = std::max((sides + 1) / 4, 2);
    // The latitude at which a straight wall touches both balls. Radii of 0.5 and 0.2 at length 1
    // give asin(0.3), about 17 degrees. The clamp keeps asin in its domain when one radius is much
    // larger than the length allows.
    const float slope = length > 0 ? std::asin(std::clamp((bottomRadius - topRadius) / length, -0.9F, 0.9F)) : 0;
    std::vector<Ring> rings;
    AddArc(rings, bottomRadius, 0, -kQuarterTurn, slope, steps);
    AddArc(rings, topRadius, length, slope, kQuarterTurn, steps);
    return Revolve(rings, sides);
}

Surface Cone(float bottomRadius, float topRadius, float height, Fineness fineness) {
    const Vec2 profile[] = {{bottomRadius, 0}, {topRadius, height}};
    return Lathe(profile, fineness);
}

Surface RoundedBox(Vec3 size, float rounding, Fineness fineness) {
    rounding = std::clamp(rounding, 0.0F, std::min({size.x, size.y, size.z}) / 2);
    // Half the size of the inner box whose corners the ball's eight pieces are centred on. A side
    // of 2 with a rounding of 0.2 gives 0.8, and adding the 0.2 back reaches the face at 1.
    const Vec3 core = size / 2.0F - rounding;
    const int steps = std::max(fineness.SidesOf(rounding) / 4, 1);
    // Each quarter has both of its end directions, so neighbouring quarters repeat one; the gap
    // between the two becomes a flat side.
    const auto columns = uint32_t(4 * (steps + 1));
    const auto share = [steps](int step) { return kQuarterTurn * float(step) / float(steps); };

    // A ball cut into octants, which are moved apart into the corners.
    Surface surface;
    for (const float half : {-1.0F, 1.0F}) {
        for (int row = 0; row <= steps; ++row) {
            // The lower half runs from -90 degrees to 0 and the upper one from 0 to 90.
            const Vec2 latitude = OnCircle(share(row) - (half < 0 ? kQuarterTurn : 0));
            for (int quarter = 0; quarter < 4; ++quarter) {
                const Vec2 corner = glm::sign(OnCircle(kQuarterTurn * (float(quarter) + 0.5F)));
                for (int step = 0; step <= steps; ++step) {
                    const Vec2 out = OnCircle(kQuarterTurn * float(quarter) + share(step)) * latitude.x;
                    const Vec3 normal(out.x, latitude.y, out.y);
                    surface.AddPoint(core * Vec3(corner.x, half, corner.y) + normal * rounding, normal);
                }
            }
        }
    }
    surface.AddGrid(0, columns, true);
    // The first and last rows are not single points but rectangles, spread by the core, so the
    // bottom and top still need caps.
    const auto lastRing = uint32_t(surface.points.size()) - columns;
    AddCap(surface, 0, columns, -kUp * size.y / 2.0F, -kUp);
    AddCap(surface, lastRing, columns, kUp * size.y / 2.0F, kUp);
    return surface;
}

Surface Torus(float radius, float thickness, float arcDegrees, Fineness fineness) {
    const int sides = fineness.SidesOf(radius + thickness);
    if (arcDegrees >= 360) {
        std::vector<Ring> rings;
        // A fresh Fineness carries just the tolerance, so a number of sides that was asked for
        // goes to the large circle and not to the tube's section. The arc's first and last rings
        // meet at the inside of the hole.
        AddArc(rings, thickness, 0, -kHalfTurn, kHalfTurn, Fineness{fineness.tolerance}.SidesOf(thickness) - 1);
        for (Ring& ring : rings) ring.place.x += radius;
        return Revolve(rings, sides);
    }
    // An open arc gets its share of the circle's sides and one more: 14 sides over 90 degrees give
    // 3 + 1 = 4.
    const int steps = std::max(int(float(sides) * arcDegrees / 360) + 1, 3);
    std::vector<Vec4> path;
    for (int step = 0; step <= steps; ++step) {
        // Subtracting a half centres the arc on the z axis, so 180 degrees run from -90 to 90.
        const Vec2 out = OnCircle(glm::radians(arcDegrees) * (float(step) / float(steps) - 0.5F)) * radius;
        path.emplace_back(out.y, 0, out.x, thickness);
    }
    return Tube(path, {fineness.tolerance});
}

Surface Tube(std::span<const Vec4> path, Fineness fineness) {
    // The thickest point sets the number of sides for the whole tube, since the grid needs rows of
    // equal length.
    const auto sides = uint32_t(fineness.SidesOf(std::ranges::max(path, {}, [](Vec4 point) { return point.w; }).w));
    // From the point before to the point after, or from the point itself at an end. Those two must
    // lie in different places for the heading to exist.
    const auto stepAt = [&](size_t i) { return path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]; };
    const auto headingAt = [&](size_t i) { return glm::normalize(Vec3(stepAt(i))); };

    Surface surface;
    // The starting direction must not be nearly parallel to the path, or nothing is left of it
    // once the part along the path is removed.
    Vec3 across = std::abs(headingAt(0).y) < 0.9F ? kUp : Vec3(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 heading = headingAt(i);
        // Carrying the last ring's direction on and only straightening it against the new heading
        // keeps the tube from twisting.
        across = glm::normalize(across - heading * glm::dot(across, heading));
        // Leans the normals along the path where the tube narrows: losing 0.5 of radius over a
        // length of 1 gives 0.5.
        const float taper = -stepAt(i).w / glm::length(Vec3(stepAt(i)));
        for (uint32_t side = 0; side < sides; ++side) {
            const Vec2 turn = OnCircle(kFullTurn * float(side) / float(sides));
            const Vec3 out = across * turn.x + glm::cross(heading, across) * turn.y;
            // A spline through the thicknesses can dip below 0, which would turn the ring inside
            // out.
            surface.AddPoint(Vec3(path[i]) + out * std::max(path[i].w, 0.0F), out + heading * taper);
        }
    }
    surface.AddGrid(0, sides, true);
    const auto lastRing = uint32_t(surface.points.size()) - sides;
    const Vec3 backward = -headingAt(0), forward = headingAt(path.size() - 1);
    // The centre of the cap is pushed out by 0.6 of the radius, so the end bulges: by 0.3 at a
    // radius of 0.5.
    AddCap(surface, 0, sides, Vec3(path.front()) + backward * path.front().w * 0.6F, backward);
    AddCap(surface, lastRing, sides, Vec3(path.back()) + forward * path.back().w * 0.6F, forward);
    return surface;
}

Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    const std::vector<Vec2> rim = Anticlockwise(outline);
    const size_t count = rim.size();
    Surface surface;
    // Fewer than three distinct points enclose nothing, so the surface stays empty.
    if (count < 3) return surface;

    // The outline runs anticlockwise, so the right of an edge is its outside.
    const auto outOfEdge = [&](size_t i) { return RightOf(rim[i % count], rim[(i + 1) % count]); };
    const auto shaded = [](Vec2 own, Vec2 beside) { return glm::dot(own, beside) > kSmoothBend ? own + beside : own; };
    std::vector<Vec2> face;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = outOfEdge(i + count - 1), after = outOfEdge(i);
        // Moves the corner inwards so that both edges shift by the bevel. At a right angle the
        // normals add up to (1, 1) over 1; on a straight run they add to twice one normal, over 2.
        // The floor of 0.2 limits how far a very sharp corner moves.
        face.push_back(rim[i] - (before + after) * bevel / std::max(1 + glm::dot(before, after), 0.2F));
    }
    const auto addWall = [&](std::span<const Vec2> from, float fromZ, float toZ) {
        for (size_t i = 0; i < count; ++i) {
            const auto first = uint32_t(surface.points.size());
            // Each end of an edge is blended with the edge that it meets there: the one before at
            // the start, the one after at the end. Adding `count` keeps the unsigned index from
            // going below 0.
            for (const auto& [end, beside] : {std::pair{i, i + count - 1}, std::pair{(i + 1) % count, i + 1}}) {
                const Vec2 out = glm::normalize(shaded(outOfEdge(i), outOfEdge(beside)));
                // The wall moves in by the bevel over half the depth, and this vector is at right
                // angles to that slope. Without a bevel it has no z part.
                const Vec3 normal(out * depth / 2.0F, std::copysign(bevel, toZ));
                surface.AddPoint({from[end], fromZ}, normal);
                surface.AddPoint({face[end], toZ}, normal);
            }
            surface.AddGrid(first, 2, false);
        }
    };
    for (const float z : {-depth / 2, depth / 2}) {
        const auto first = uint32_t(surface.points.size());
        for (Vec2 point : face) surface.AddPoint({point, z}, {0, 0, z});
        // Clips by the rim rather than the shrunken face: the points correspond one to one, and a
        // large bevel could make the face cross itself.
        Fill(surface, first, rim);
        // With a bevel the full outline lies at z = 0 and a wall slopes from it to each face;
        // without one, a single straight wall after the loop joins the faces.
        if (bevel > 0) addWall(rim, 0, z);
    }
    if (bevel <= 0) addWall(rim, -depth / 2, depth / 2);
    return surface;
}

// The outer ring and one of radius 0, both facing up, are made as a unit circle and then
// stretched.
Surface Disc(Vec2 radii, Fineness fineness) {
    const Ring rings[] = {{{1, 0}, {0, 1}}, {{0, 0}, {0, 1}}};
    Surface surface = Revolve(rings, fineness.SidesOf(std::max(radii.x, radii.y)));
    surface.Transform(glm::scale(Mat4(1), {radii.x, 1, radii.y}));
    return surface;
}

Surface Sheet(Vec2 size, float cell) {
    // Rounds to whole cells that fill the size exactly: 7 with a cell of 3 gives 2 cells of 3.5. A
    // side shorter than half a cell still gets one.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::round(size / cell)), 1);
    Surface surface;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 place = (Vec2(column, row) / Vec2(cells) - 0.5F) * size;
            surface.AddPoint({place.x, 0, place.y}, kUp);
        }
    }
    surface.AddGrid(0, uint32_t(cells.x + 1), false);
    return surface;
}

// A Catmull-Rom curve, which passes through the given points. All four components are
// interpolated, so a tube's thickness is smoothed along with its path.
std::vector<Vec4> Spline(std::span<const Vec4> points, int steps, bool closed) {
    const int count = int(points.size());
    // A closed curve wraps round for its neighbours; an open one repeats its end points.
    const auto at = [&](int i) { return points[size_t(closed ? (i + count) % count : std::clamp(i, 0, count - 1))]; };
    std::vector<Vec4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(b + 0.5F * t *
                                    (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a))));
        }
    }
    // Each stretch stops one step short of its end, where the next begins, so an open curve still
    // lacks its last point. Four points at 5 steps give 16 open and 20 closed.
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace Engine::Solids
