#pragma once

#include <string_view>

#include "Engine/core/Math.h"

namespace Drive {

class Driver;

/// The two thumbs of a player who is not there: one holds the stick, the other taps. They act through pointer events
/// alone.
class Hands {
public:
    explicit Hands(Driver& driver) : m_driver(driver) {}

    /// Presses, moves for that many frames and lets go. The points are pixels of the picture.
    void Stroke(Engine::Vec2 from, Engine::Vec2 to, int frames);
    /// Taps a button if it is enabled and within reach, which takes two frames. False, and nothing happens, otherwise.
    bool TryTap(std::string_view control);
    /// Drags whatever is in the middle of the screen up or down, so that the control comes nearer to it.
    void ScrollTowards(std::string_view control);
    /// Holds the stick fully towards `direction`; zero lets go of it.
    void Steer(Engine::Vec2 direction);

private:
    Driver& m_driver;
    bool m_holdsStick = false;
    Engine::Vec2 m_tremble{1, 0.5F};
};

}  // namespace Drive
