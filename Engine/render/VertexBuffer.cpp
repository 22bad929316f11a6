/*
 * Wraps a vertex array with one buffer of interleaved float vertices and one of 32-bit indices.
 * The layout is fixed at construction, the contents are replaced whole by each write, and drawing
 * picks a range of indices.
 */
#include "Engine/render/VertexBuffer.h"

#include <numeric>

#include "Engine/render/Gl.h"

namespace Engine {

VertexBuffer::VertexBuffer(std::initializer_list<int> widths) {
    glGenVertexArrays(1, &m_array);
    glGenBuffers(2, m_buffers.data());
    glBindVertexArray(m_array);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    // Vertices must be packed floats with no padding: widths 3, 3, 4 give a stride of 40 bytes and
    // offsets 0, 12 and 24.
    const auto stride = static_cast<GLsizei>(std::reduce(widths.begin(), widths.end()) * sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int width : widths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += width * sizeof(float);
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &m_array);
    glDeleteBuffers(2, m_buffers.data());
}

void VertexBuffer::Write(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(m_array);
    // The vertex array remembers its index buffer but not this binding, so only this one is
    // renewed.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_DYNAMIC_DRAW);
}

void VertexBuffer::Draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(m_array);
    // With an index buffer bound, the pointer argument is a byte offset into it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

}  // namespace Engine
