// Vertices, and the triangles between them, on the graphics card. Made and used only while drawing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Engine {

class VertexBuffer {
public:
    /// `widths` gives the number of floats in each of a vertex's attributes, by location.
    explicit VertexBuffer(std::initializer_list<int> widths);
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    void Write(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// Draws the triangles of `count` indices.
    void Draw(std::size_t first, std::size_t count) const;

private:
    unsigned m_array = 0;
    std::array<unsigned, 2> m_buffers{};
};

}  // namespace Engine
