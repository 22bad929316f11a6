/*
 * Moves a reel at constant speed until it is allowed to brake and reaches the right cell, then
 * slows it and snaps it to its stop.
 */
#include "Script/UI/Popup/run/Reel.h"

namespace VOzizevode {
namespace {

constexpr float kBraking = 0.39F;
constexpr float kCrawl = 1;
/// How far past its place a slowing reel is still caught.
constexpr float kCatch = 100;

}  // namespace

bool Reel::IsInSlowingWindow() const {
    // Cell 4 stops at 180, so its window would start at -360; it wraps to 540, on the turn before.
    float start = m_stopValue - 3 * kCellHeight;
    if (start < 0) start += kTurn;
    return m_offset > start && m_offset < start + kCellHeight;
}

void Reel::Step(bool maySlow) {
    if (m_stopped) return;
    m_offset += m_speed;
    if (maySlow && IsInSlowingWindow()) m_slowing = true;
    if (m_slowing) {
        if (m_speed > kCrawl) m_speed -= kBraking;
        m_stopped = m_offset >= m_stopValue && m_offset <= m_stopValue + kCatch;
        if (m_stopped) m_offset = m_stopValue;
    }
    // This follows the stop test because cell 0 stops at 900, which becomes offset 0 here.
    if (m_offset >= kTurn) {
        m_offset = 0;
        ++m_laps;
    }
}

}  // namespace VOzizevode
