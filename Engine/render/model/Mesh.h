// All the parts of a model merged into one buffer of triangles, each bound to one bone.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/render/VertexBuffer.h"

namespace Engine {

struct Part;

class Mesh {
public:
    /// The runs of triangles, which are drawn by different shaders. An outline is a swollen copy of a solid, inside
    /// out.
    enum class Section { Lit, Flat, Outline, Count };

    struct Vertex {
        Vec3 position;
        float bone;
        /// In an outline, the way and how far the vertex is pushed out; zero in a flat part.
        Vec3 normal;
        float gloss;
        Vec3 color;
    };

    /// `tolerance` is how far a flat piece may stray from a curved surface.
    Mesh(std::span<const Part> parts, float tolerance, Color ink);

    std::span<const Vertex> Vertices() const { return m_vertices; }
    int TriangleCount(Section section) const;

    /// Draws the sections from `first` to `last`.
    void Draw(Section first, Section last) const;

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    /// Where each section starts in the indices, and where the last one ends.
    std::array<std::size_t, static_cast<int>(Section::Count) + 1> m_starts{};
    mutable std::unique_ptr<VertexBuffer> m_buffer;
};

}  // namespace Engine
