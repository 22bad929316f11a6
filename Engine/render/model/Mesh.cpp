/*
 * Builds a model's triangles from its parts. Each part is shaped, coloured by its pattern, moved
 * into place and added to the lit or the flat run, with an inverted hull in a third run if it has
 * an outline. The runs are then joined into one vertex and index list, with the start of each
 * section noted so that neighbouring sections draw in one call. Construction makes no graphics
 * calls; the buffer is created at the first draw.
 */
#include "Engine/render/model/Mesh.h"

#include <limits>

#include "Engine/render/model/Shapes.h"

namespace Engine {
namespace {

/// Outlines take this much of the colour they surround, which softens them.
constexpr float kOutlineTint = 0.1F;

// Indices are shifted by the vertices already present, so a piece's indices must be added before
// its vertices.
struct Triangles {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void AddIndices(std::span<const std::uint32_t> added) {
        for (const std::uint32_t index : added) indices.push_back(vertices.size() + index);
    }
};

/// Smooth noise from 0 to 1 that changes over about one unit.
float Mottle(Vec3 point) {
    // The position is slanted into a plane, with y added to both axes so that upright faces vary
    // too. The four corner values of the cell are then blended smoothly.
    const Vec2 place = Vec2(point.x + point.z * 0.3F, point.z - point.x * 0.3F) + point.y;
    const glm::ivec2 cell = glm::floor(place);
    const Vec2 blend = glm::smoothstep(0.0F, 1.0F, glm::fract(place));
    const auto at = [&](int x, int y) { return HashToUnit((cell.x + x) * 7919 + (cell.y + y) * 104729); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), blend.x), glm::mix(at(0, 1), at(1, 1), blend.x), blend.y);
}

/// For each point, how far its colour is from the part's first towards its second.
std::vector<float> Blends(const Surface& surface, const Part& part) {
    Vec3 least(std::numeric_limits<float>::max()), most = -least;
    for (const Surface::Point& point : surface.points) {
        least = glm::min(least, point.position);
        most = glm::max(most, point.position);
    }
    std::vector<float> blends;
    for (std::size_t i = 0; i < surface.points.size(); ++i) {
        const Vec3 position = surface.points[i].position;
        if (part.pattern == Part::Pattern::Mottle) {
            blends.push_back(Mottle(position / part.patternSize));
        } else if (part.pattern == Part::Pattern::Checker) {
            // The surface is faceted, so each triangle has three points of its own.
            const auto triangle = std::span(surface.points).subspan(i - i % 3, 3);
            const Vec3 middle = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0F;
            // Measured from the least corner, so the cells are never negative and truncation
            // rounds down. With a size of 0.5, a middle 1.2 along x and 0.7 along z from that
            // corner is in cell (2, 1), and 3 % 2 gives the second colour. Height plays no part.
            const glm::ivec3 cell = (middle - least) / part.patternSize;
            blends.push_back(static_cast<float>((cell.x + cell.z) % 2));
        } else {
            // A part with no height would divide by zero, so it keeps its first colour.
            blends.push_back(most.y > least.y ? (position.y - least.y) / (most.y - least.y) : 0);
        }
    }
    return blends;
}

Surface Shape(const Part& part, float tolerance, std::uint32_t seed) {
    const Mat4& transform = part.transform;
    const float scale = std::max({length(transform[0]), length(transform[1]), length(transform[2])});
    // The shape is made before its transform enlarges it, so the tolerance shrinks to match: 0.02
    // at a scale of 2 becomes 0.01.
    Surface surface = (*part.make)({tolerance / scale, part.sides});
    if (part.roughness > 0) surface.Roughen(part.roughness, seed);
    return part.look.faceted || part.pattern == Part::Pattern::Checker ? surface.Faceted() : surface;
}

void AddSolid(Triangles& triangles, const Surface& surface, std::span<const float> blends, const Part& part) {
    const Part::Look& look = part.look;
    triangles.AddIndices(surface.indices);
    for (std::size_t i = 0; i < surface.points.size(); ++i) {
        const auto& [position, normal] = surface.points[i];
        // A zero normal also tells the unlit shader that this is a flat part and not an outline,
        // so the material's colour applies to it.
        triangles.vertices.push_back({position, static_cast<float>(part.bone), look.flat ? kZero : normal,
                                      look.gloss ? 1.0F : 0.0F, glm::mix(look.from, look.to, blends[i])});
    }
}

void AddOutline(Triangles& triangles, const Surface& surface, const Part& part, Color ink) {
    // Points that facets had split are joined again, so that the hull does not tear open at the
    // edges when it is pushed out.
    Surface hull = surface.Welded();
    // Reversing the whole list reverses the winding of each triangle: 0 1 2, 2 1 3 becomes 3 1 2,
    // 2 1 0.
    std::ranges::reverse(hull.indices);
    triangles.AddIndices(hull.indices);
    for (const auto& [position, normal] : hull.points) {
        triangles.vertices.push_back({position, static_cast<float>(part.bone), normal * part.look.outline, 0,
                                      glm::mix(ink, part.look.from, kOutlineTint)});
    }
}

}  // namespace

Mesh::Mesh(std::span<const Part> parts, float tolerance, Color ink) {
    Triangles lit, flat, outline;
    // Last part first: the ground is written first and lies under the rest, so its hidden pixels are spared.
    for (std::size_t i = parts.size(); i-- > 0;) {
        const Part& part = parts[i];
        Surface surface = Shape(part, tolerance, i);
        // Taken before the transform, so patterns and their sizes follow the part's own axes and
        // units.
        const std::vector<float> blends = Blends(surface, part);
        surface.Transform(part.transform);
        AddSolid(part.look.flat ? flat : lit, surface, blends, part);
        if (part.look.outline > 0) AddOutline(outline, surface, part, ink);
    }

    Triangles all;
    int section = 0;
    for (const Triangles* triangles : {&lit, &flat, &outline}) {
        all.AddIndices(triangles->indices);
        all.vertices.insert(all.vertices.end(), triangles->vertices.begin(), triangles->vertices.end());
        // Entry 0 stays 0, and each later entry is the end of one section and the start of the
        // next.
        m_starts[++section] = all.indices.size();
    }
    m_vertices = std::move(all.vertices);
    m_indices = std::move(all.indices);
}

int Mesh::TriangleCount(Section section) const {
    const auto index = static_cast<int>(section);
    return static_cast<int>(m_starts[index + 1] - m_starts[index]) / 3;
}

// `first` must not come after `last`, and neither may be `Count`, whose end would lie past the
// table.
void Mesh::Draw(Section first, Section last) const {
    if (!m_buffer) {
        // The widths must match `Mesh::Vertex`: position with bone, normal with gloss, then
        // colour.
        m_buffer = std::make_unique<VertexBuffer>(std::initializer_list<int>{4, 4, 3});
        m_buffer->Write(std::as_bytes(Vertices()), m_indices);
    }
    const std::size_t start = m_starts[static_cast<int>(first)];
    m_buffer->Draw(start, m_starts[static_cast<int>(last) + 1] - start);
}

}  // namespace Engine
