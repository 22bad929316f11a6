#pragma once

#include <array>

#include "Engine/render/Image.h"

namespace Engine {

/// A colour and a depth buffer to draw into instead of the window. Made and used only while drawing.
class RenderTarget {
public:
    /// Drawing goes to the target, over its whole size and unclipped, for as long as this lives.
    class Scope {
    public:
        explicit Scope(const RenderTarget& target);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        int m_framebuffer = 0;
        std::array<int, 4> m_viewport{};
        bool m_clipped;
    };

    /// With `samples` above 0, edges are smoothed.
    explicit RenderTarget(glm::ivec2 size, int samples = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return m_size; }
    Image ReadPixels() const;

private:
    glm::ivec2 m_size;
    int m_samples;
    unsigned m_framebuffer = 0;
    std::array<unsigned, 2> m_buffers{};
};

}  // namespace Engine
