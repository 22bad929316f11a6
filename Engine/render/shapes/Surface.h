// The triangles of one solid, before it is coloured, placed and merged into a model's mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<uint32_t> indices;

    uint32_t AddPoint(Vec3 position, Vec3 normal);
    /// Winds the triangle so that it faces the way its points' normals do. One without area is dropped.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins the points from `first` on, laid out as rows of `columns` points, into a sheet.
    void AddGrid(uint32_t first, uint32_t columns, bool closed);

    /// Also right for a mirroring or uneven transform.
    void Transform(const Mat4& transform);
    /// Moves every corner by up to `amount`; corners that coincide stay together.
    void Roughen(float amount, uint32_t seed);
    /// The same solid with flat faces and hard edges.
    Surface Faceted() const;
    /// The same solid with one point for each corner, whose normal leads one unit clear of all the faces that
    /// meet there. Pushed out along these normals it stays closed, which is what an outline needs.
    Surface Welded() const;
};

/// A repeatable number from 0 to 1 for each seed.
float HashToUnit(uint32_t seed);

}  // namespace Engine
