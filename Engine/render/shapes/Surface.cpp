/*
 * Builds and reshapes the triangles of one solid. Points go in first, with unit normals, and
 * triangles then name them by index; AddTriangle reads those normals to choose the winding, so its
 * points must already exist. Transform and Roughen change the points in place, while Faceted and
 * Welded leave this surface alone and return a new one. Roughen and Welded both know a corner by
 * its rounded position, not by its index.
 */
#include "Engine/render/shapes/Surface.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kWeldsPerUnit = 2000;
constexpr float kLeastArea = 1e-9F;
/// Keeps the outline of a sharp tip from growing into a spike.
constexpr float kLongestMitre = 1.6F;

// Each coordinate is rounded to a grid of 1/2000 unit and keeps 21 bits: 0.0012 gives 2.4 and so
// cell 2. Negative cells wrap under the mask, and cells repeat every 2^21 / 2000 = 1048.576 units.
uint64_t CornerKey(Vec3 position) {
    const auto cell = [](float value) { return uint64_t(std::lround(value * kWeldsPerUnit)) & 0x1FFFFF; };
    return cell(position.x) << 42 | cell(position.y) << 21 | cell(position.z);
}

}  // namespace

float HashToUnit(uint32_t seed) {
    seed = seed * 747796405U + 2891336453U;
    seed = ((seed >> ((seed >> 28) + 4)) ^ seed) * 277803737U;
    // The shift leaves 24 bits, which a float holds exactly, so the result stays below 1.
    return float(((seed >> 22) ^ seed) >> 8) / float(1 << 24);
}

uint32_t Surface::AddPoint(Vec3 position, Vec3 normal) {
    points.push_back({position, glm::normalize(normal)});
    return uint32_t(points.size() - 1);
}

void Surface::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // The cross product is as long as twice the area, so this drops areas below about 5e-8.
    if (glm::length(face) < kLeastArea * 100) return;
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Surface::AddGrid(uint32_t first, uint32_t columns, bool closed) {
    // The last row has none after it to join: 12 points in rows of 4 give passes at 0 and 4 only.
    for (uint32_t row = first; row + columns < points.size(); row += columns) {
        for (uint32_t column = 0; column < (closed ? columns : columns - 1); ++column) {
            const uint32_t a = row + column;
            const uint32_t b = row + (column + 1) % columns;
            AddTriangle(a, b, a + columns);
            AddTriangle(b, b + columns, a + columns);
        }
    }
}

void Surface::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Point& point : points) {
        point.position = Vec3(transform * Vec4(point.position, 1));
        point.normal = glm::normalize(forNormals * point.normal);
    }
    // A mirroring transform has a negative determinant and reverses the winding, so two corners of
    // each triangle are swapped back.
    if (glm::determinant(linear) > 0) return;
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Surface::Roughen(float amount, uint32_t seed) {
    for (Point& point : points) {
        const uint32_t corner = uint32_t(CornerKey(point.position) * 0x9E3779B97F4A7C15U >> 32) + seed * 3;
        const Vec3 chance(HashToUnit(corner), HashToUnit(corner + 1), HashToUnit(corner + 2));
        point.position += (chance * 2.0F - 1.0F) * amount;
    }
}

Surface Surface::Faceted() const {
    Surface result;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 corners[] = {points[indices[i]].position, points[indices[i + 1]].position,
                                points[indices[i + 2]].position};
        const Vec3 face = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (glm::length(face) < kLeastArea) continue;
        for (Vec3 corner : corners) result.indices.push_back(result.AddPoint(corner, face));
    }
    return result;
}

Surface Surface::Welded() const {
    Surface result;
    std::unordered_map<uint64_t, uint32_t> corners;
    std::vector<uint32_t> cornerOf;
    for (const Point& point : points) {
        const auto [found, isNew] = corners.try_emplace(CornerKey(point.position), uint32_t(result.points.size()));
        if (isNew) result.points.push_back({point.position, Vec3(0)});
        result.points[found->second].normal += point.normal;
        cornerOf.push_back(found->second);
    }
    for (Point& corner : result.points) corner.normal /= std::max(glm::length(corner.normal), kLeastArea);

    std::vector<float> clearance(result.points.size(), 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const float along = glm::dot(points[i].normal, result.points[cornerOf[i]].normal);
        // The face that agrees least with the shared normal decides its length. At a cube's corner
        // that is 0.577, raised to 1 / 1.6 = 0.625, so the normal grows to 1.6 and not to 1.73.
        clearance[cornerOf[i]] = std::clamp(along, 1 / kLongestMitre, clearance[cornerOf[i]]);
    }
    for (size_t i = 0; i < clearance.size(); ++i) result.points[i].normal /= clearance[i];
    for (uint32_t index : indices) result.indices.push_back(cornerOf[index]);
    return result;
}

}  // namespace Engine
