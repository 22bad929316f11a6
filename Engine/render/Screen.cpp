/*
 * Fits the picture into the window and converts points between the two, turning y over.
 */
#include "Engine/render/Screen.h"

namespace Engine {

void Screen::SetWindowSize(glm::ivec2 pixels) {
    m_window = glm::max(pixels, 2);
    // Adding about half the divisor rounds to the nearest pixel: 1000 by 1000 gives 563 by 1000.
    m_size = {std::min(m_window.x, (m_window.y * 9 + 8) / 16), std::min(m_window.y, (m_window.x * 21 + 4) / 9)};
}

Vec2 Screen::FromWindow(Vec2 point) const {
    return Vec2(point.x, static_cast<float>(m_window.y) - point.y) - Vec2(Origin());
}

Vec2 Screen::ToWindow(Vec2 point) const {
    point += Vec2(Origin());
    return {point.x, static_cast<float>(m_window.y) - point.y};
}

}  // namespace Engine
