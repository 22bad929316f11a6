#pragma once

#include "Engine/core/Math.h"

namespace Engine {

/// The picture inside the window: `System<Screen>()`. It takes the window's shape from 9:16 to 9:21; outside that
/// range there are bars beside it, or above and below.
class Screen {
public:
    void SetWindowSize(glm::ivec2 pixels);
    glm::ivec2 WindowSize() const { return m_window; }

    /// The picture's size in pixels.
    glm::ivec2 Size() const { return m_size; }
    /// Its bottom left corner in the window.
    glm::ivec2 Origin() const { return (m_window - m_size) / 2; }
    /// Width over height.
    float Aspect() const { return static_cast<float>(m_size.x) / static_cast<float>(m_size.y); }

    /// From window pixels, counted from the top left, to pixels of the picture, counted from the bottom left.
    Vec2 FromWindow(Vec2 point) const;
    Vec2 ToWindow(Vec2 point) const;

private:
    glm::ivec2 m_window{720, 1280};
    glm::ivec2 m_size = m_window;
};

}  // namespace Engine
