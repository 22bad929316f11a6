#pragma once

namespace VOzizevode {

/// The motion of one reel of five cells, in layout units for each frame. Cell 0 stands in the window at offset 0, and
/// the others follow from the last to the first as the offset grows.
class Reel {
public:
    static constexpr int kCells = 5;
    static constexpr float kCellHeight = 180;
    static constexpr float kTurn = kCells * kCellHeight;

    explicit Reel(int stopCell) : m_stopValue(kTurn - kCellHeight * static_cast<float>(stopCell)) {}

    /// Moves on by one frame. Once it may slow down, it does so from three cells before its own.
    void Step(bool maySlow);

    float Offset() const { return m_offset; }
    int Laps() const { return m_laps; }
    bool IsStopped() const { return m_stopped; }

private:
    bool IsInSlowingWindow() const;

    float m_stopValue;
    float m_offset = 0;
    float m_speed = 20;
    int m_laps = 0;
    bool m_slowing = false;
    bool m_stopped = false;
};

}  // namespace VOzizevode
