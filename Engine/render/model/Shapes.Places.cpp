/*
 * Works out where the copies of a shape or group go. ReadPlaces starts from the shape's own place
 * and runs the copiers whose keys are present, in the table's order. Each copier yields transforms
 * that are applied on the left of all places found so far, so the counts multiply: a ring of 3
 * that is then mirrored gives 6 places.
 */
#include "Engine/render/model/Shapes.h"
#include "Engine/core/Json.h"
#include "Engine/core/Random.h"

namespace Engine {
namespace {

using Places = std::vector<Mat4>;

/// A crowded scatter gives up after this many tries for each copy.
constexpr int kTriesPerCopy = 30;

Mat4 Moved(Vec3 offset) {
    return ComposeMatrix(offset, kNoRotation, kOne);
}

Mat4 Turned(Quat rotation) {
    return ComposeMatrix(kZero, rotation, kOne);
}

// The factors act on a point from right to left: scale and turn first, then "to" and "on", and the
// offset "at" last.
Mat4 ReadOwnPlace(const Json& json) {
    const Vec3 position = json.Get("at", kZero);
    Mat4 place = Moved(position);
    // Turns by the first two numbers, then moves forward by the third, so the third is the
    // distance from "at".
    if (Vec3 on; json.Read("on", on)) place *= Turned(Euler({-on.y, on.x, 0})) * Moved(kForward * on.z);
    // Solids have their length along y; the quarter turn lays that axis along the line to the end
    // point.
    if (Vec3 end; json.Read("to", end)) place *= Turned(LookRotation(end - position) * AngleAxis(90, kRight));
    const Vec3 scale = json.Get("scale", kOne);
    // The product is 0 as soon as one factor is, and such a scale would flatten the shape.
    // Negative factors pass and mirror it.
    if (scale.x * scale.y * scale.z == 0) json.Fail("a scale needs three numbers other than 0, or one");
    return place * ComposeMatrix(kZero, Euler(json.Get("turn", kZero)), scale);
}

// The copies turn about the parent's y axis, so the shape's own offset sets the ring's radius. A
// count of 4 gives 0, 90, 180 and 270 degrees; a count of 0 leaves no copies at all.
Places ReadRing(const Json& json) {
    const auto count = json.As<int>();
    Places places;
    for (int i = 0; i < count; ++i) places.push_back(Turned(AngleAxis(360.0F * i / count, kUp)));
    return places;
}

// The count comes first, then the step: 3, 2, 0, 0 puts copies at x = 0, 2 and 4.
Places ReadRow(const Json& json) {
    const auto row = json.As<Vec4>();
    Places places;
    for (float i = 0; i < row[0]; ++i) places.push_back(Moved(Vec3(row[1], row[2], row[3]) * i));
    return places;
}

Places ReadSpots(const Json& json) {
    Places places;
    for (const Vec2 spot : json.As<std::vector<Vec2>>()) places.push_back(Moved({spot.x, 0, spot.y}));
    return places;
}

// Draws random spots and rejects those that don't fit, so a crowded area can end with fewer copies
// than asked for: 10 copies get 300 tries.
Places ReadScatter(const Json& json) {
    const auto count = json["count"].As<int>();
    const auto x = json["x"].As<Vec2>(), z = json["z"].As<Vec2>();
    const Vec2 clear = json.Get("clear", Vec2(0)), scale = json.Get("scale", Vec2(0.8F, 1.2F));
    const float gap = json.Get("gap", 0.0F), yaw = json.Get("yaw", 180.0F);
    // Without a seed the count serves as one, so changing the count also changes the layout.
    RandomGenerator random(json.Get("seed", count));

    Places places;
    for (int tries = count * kTriesPerCopy; tries > 0 && std::ssize(places) < count; --tries) {
        // Braces make x be drawn before z; parentheses would leave that order open, and a seed's
        // layout with it.
        const Vec3 spot{random.Range(x[0], x[1]), 0, random.Range(z[0], z[1])};
        // "clear" gives full widths about the origin: 4 and 2 keep out spots with |x| below 2 and
        // |z| below 1.
        if (std::abs(spot.x) < clear.x / 2 && std::abs(spot.z) < clear.y / 2) continue;
        // The gap is measured between centres, whatever the copies' sizes. A gap of 0 rejects
        // nothing.
        if (std::ranges::any_of(places, [&](const Mat4& other) { return distance(Vec3(other[3]), spot) < gap; }))
            continue;
        const Quat rotation = AngleAxis(random.Range(-yaw, yaw), kUp);
        places.push_back(ComposeMatrix(spot, rotation, Vec3(random.Range(scale[0], scale[1]))));
    }
    return places;
}

// The identity keeps the original; an empty list here would remove the shape.
Places ReadMirror(const Json& json) {
    if (!json.As<bool>()) return {Mat4(1)};
    return {Mat4(1), ComposeMatrix(kZero, kNoRotation, {-1, 1, 1})};
}

/// Each copies the result of those before it.
constexpr std::pair<std::string_view, Places (*)(const Json&)> kCopiers[] = {
    {"ring", ReadRing}, {"row", ReadRow}, {"spots", ReadSpots}, {"scatter", ReadScatter}, {"mirror", ReadMirror}};

}  // namespace

std::vector<Mat4> ReadPlaces(const Json& json) {
    Places places{ReadOwnPlace(json)};
    for (const auto& [key, read] : kCopiers) {
        if (!json.Has(key)) continue;
        Places copies;
        for (const Mat4& copy : read(json[key])) {
            for (const Mat4& place : places) copies.push_back(copy * place);
        }
        places = std::move(copies);
    }
    return places;
}

}  // namespace Engine
