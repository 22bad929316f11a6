/*
 * Reads the solid that a shape names and packs its numbers into a maker, a function that builds
 * the surface once the fineness is known. ReadSolid looks up the kind by its key, lets that kind's
 * reader check the values and build the maker, then adds the look, the pattern and the roughness.
 * Bad numbers therefore fail while the file is read, and the triangles wait until the maker is
 * called.
 */
#include "Engine/render/model/Shapes.h"
#include "Engine/core/Json.h"

namespace Engine {
namespace {

using Solids::Fineness;

/// Each reader gets the shape and the value under the solid's own key.
using Reader = Part::Maker (*)(const Json& shape, const Json& value);

/// Splines are cut finer when they are this large beside the tolerance.
constexpr float kFineTolerance = 0.005F;

/// A flat array of numbers as points of `width` numbers each.
std::vector<Vec4> ReadPoints(const Json& json, std::size_t width, std::size_t least) {
    // With a width of 2, seven numbers fail, and six make three points: the number at index 5
    // becomes y of the third. Components beyond the width stay 0.
    const auto numbers = json.As<std::vector<float>>();
    if (numbers.size() % width != 0 || numbers.size() < least * width) {
        json.Fail("expected " + std::to_string(least) + " or more points of " + std::to_string(width) + " numbers");
    }
    std::vector<Vec4> points(numbers.size() / width, Vec4(0));
    for (std::size_t i = 0; i < numbers.size(); ++i) points[i / width][static_cast<int>(i % width)] = numbers[i];
    // Comparing as Vec3 leaves out w, so two tube points that differ only in thickness count as
    // the same place. Solids::Tube divides by the distance between points and needs them apart.
    const auto samePlace = [](Vec3 a, Vec3 b) { return a == b; };
    if (std::ranges::adjacent_find(points, samePlace) != points.end()) json.Fail("a point is given twice in a row");
    return points;
}

// Fewer than three points give no bend to round off and come back as they are. Otherwise each
// stretch is cut in 2, or in 5 below the fine tolerance: four open points become 7 or 16.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, bool smooth, bool closed, Fineness fineness) {
    if (!smooth || points.size() < 3) return points;
    return Solids::Spline(points, fineness.tolerance < kFineTolerance ? 5 : 2, closed);
}

std::vector<Vec2> Flattened(const std::vector<Vec4>& points) {
    return {points.begin(), points.end()};
}

/// One or two radii and then a height, unless "to" gives the length. `taper` makes the top's radius of a single one.
Vec3 ReadLimb(const Json& shape, const Json& value, float taper) {
    // A cone given as 0.5 and 2 becomes (0.5, 0, 2), and a cylinder (0.5, 0.5, 2), as their tapers
    // are 0 and 1.
    auto numbers = value.IsNumber() ? std::vector{value.As<float>()} : value.As<std::vector<float>>();
    // The distance goes in as the last number and so becomes the height. A 0.2 capsule from the
    // origin to (0, 3, 0) becomes (0.2, 0.2, 3). Three numbers together with "to" make four and
    // fail below.
    if (const auto end = shape.Find("to")) numbers.push_back(glm::distance(end->As<Vec3>(), shape.Get("at", kZero)));
    if (numbers.size() < 2 || numbers.size() > 3) value.Fail("expected one or two radii, and a height or \"to\"");
    return {numbers[0], numbers.size() == 3 ? numbers[1] : numbers[0] * taper, numbers.back()};
}

Part::Maker ReadSphere(const Json&, const Json& value) {
    return std::bind_front(Solids::Sphere, value.As<Vec3>());
}

Part::Maker ReadDome(const Json&, const Json& value) {
    return std::bind_front(Solids::Dome, value.As<Vec3>());
}

Part::Maker ReadCapsule(const Json& shape, const Json& value) {
    const Vec3 limb = ReadLimb(shape, value, 1);
    return std::bind_front(Solids::Capsule, limb.x, limb.y, limb.z);
}

// The taper is a template argument so that both instances have the plain signature that the
// table's Reader pointer needs.
template <int Taper>
Part::Maker ReadCone(const Json& shape, const Json& value) {
    const Vec3 limb = ReadLimb(shape, value, Taper);
    return std::bind_front(Solids::Cone, limb.x, limb.y, limb.z);
}

Part::Maker ReadBox(const Json& shape, const Json& value) {
    const auto size = value.As<Vec3>();
    // By default the rounding is a fifth of the shortest side: 0.2 for a box of 1 by 2 by 5.
    return std::bind_front(Solids::RoundedBox, size, shape.Get("round", std::min({size.x, size.y, size.z}) / 5));
}

Part::Maker ReadTorus(const Json& shape, const Json& value) {
    const auto radii = value.As<Vec2>();
    return std::bind_front(Solids::Torus, radii.x, radii.y, shape.Get("arc", 360.0F));
}

// The points are checked now, but smoothed only inside the maker, because the number of spline
// steps depends on the fineness.
Part::Maker ReadLathe(const Json& shape, const Json& value) {
    return [points = ReadPoints(value, 2, 2), smooth = shape.Get("smooth", false)](Fineness fineness) {
        return Solids::Lathe(Flattened(Smoothed(points, smooth, false, fineness)), fineness);
    };
}

Part::Maker ReadTube(const Json& shape, const Json& value) {
    return [points = ReadPoints(value, 4, 2), smooth = shape.Get("smooth", true)](Fineness fineness) {
        return Solids::Tube(Smoothed(points, smooth, false, fineness), fineness);
    };
}

// An outline needs three points or more, and its spline is closed so that the last point curves
// back into the first.
Part::Maker ReadExtrusion(const Json& shape, const Json& value) {
    return [points = ReadPoints(value, 2, 3), smooth = shape.Get("smooth", false), depth = shape["depth"].As<float>(),
            bevel = shape.Get("bevel", 0.0F)](Fineness fineness) {
        return Solids::Extrusion(Flattened(Smoothed(points, smooth, true, fineness)), depth, bevel);
    };
}

Part::Maker ReadDisc(const Json&, const Json& value) {
    return std::bind_front(Solids::Disc, value.As<Vec2>());
}

Part::Maker ReadSheet(const Json& shape, const Json& value) {
    // A sheet needs corners where its colours change: one cell for each check, or two across each
    // mottle. With neither, the cell is width plus depth, more than either side, and Solids::Sheet
    // then makes a single cell.
    const float cell = shape.Get("checker", shape.Get("mottle", 0.0F) / 2);
    return [size = value.As<Vec2>(), cell](Fineness) { return Solids::Sheet(size, cell > 0 ? cell : size.x + size.y); };
}

struct Kind {
    std::string_view key;
    Reader read;
    /// It has one face only, so it takes neither light nor an outline.
    bool thin = false;
};

// The search runs from the top, so a shape with two of these keys becomes the kind listed first.
constexpr Kind kKinds[] = {
    {"sphere", ReadSphere},    {"dome", ReadDome},         {"capsule", ReadCapsule}, {"cone", ReadCone<0>},
    {"cylinder", ReadCone<1>}, {"box", ReadBox},           {"torus", ReadTorus},     {"lathe", ReadLathe},
    {"tube", ReadTube},        {"extrude", ReadExtrusion}, {"disc", ReadDisc, true}, {"sheet", ReadSheet, true},
};

}  // namespace

std::optional<Part> ReadSolid(const Json& json, const Part::Look& look) {
    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& candidate) { return json.Has(candidate.key); });
    // Not an error here: ReadList goes on to try the shape as a decal.
    if (kind == std::end(kKinds)) return std::nullopt;

    Part part;
    // Shared, so the copies that rings and mirrors make of this part hold the same maker.
    part.make = std::make_shared<const Part::Maker>(kind->read(json, json[kind->key]));
    part.look = look;
    // This comes after the look is copied, so a "flat" or "outline" in the file cannot undo it.
    if (kind->thin) {
        part.look.flat = true;
        part.look.outline = 0;
    }
    json.Read("sides", part.sides);
    json.Read("rough", part.roughness);
    // Both patterns store their size in the same field, and "checker" is read last, so it wins if
    // both are given. With neither, the default size of 1 passes the check.
    if (json.Read("mottle", part.patternSize)) part.pattern = Part::Pattern::Mottle;
    if (json.Read("checker", part.patternSize)) part.pattern = Part::Pattern::Checker;
    if (part.patternSize <= 0) json.Fail("a pattern's size must be above 0");
    return part;
}

}  // namespace Engine
