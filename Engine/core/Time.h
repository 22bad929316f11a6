#pragma once

#include <cstdint>

/// Frame time and the wall clock. Nothing else in the game may ask the operating system for the time.
namespace Engine::Time {

/// The rate of the fixed steps, and of the frames on every display.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kFixedStep = 1.0F / kStepsPerSecond;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// Seconds since the runtime started; one value for the whole frame.
float Now();
/// The same moment without the rounding, for sums that must stay exact after hours.
double PreciseNow();
/// The length of this frame; inside a fixed step, the length of that step.
float Delta();
std::int64_t FrameCount();

/// The local date and time, in ticks of 100 ns since 0001-01-01 00:00.
std::int64_t WallTicks();

}  // namespace Engine::Time

namespace Engine {

/// The state behind `Time`. The runtime moves it; tests and tools may set the wall clock.
struct Clock {
    double now = 0;
    float delta = 0;
    std::int64_t frameCount = 0;

    /// From here on the wall clock reads `ticks` plus the frame time that has passed since.
    void SetVirtualWall(std::int64_t ticks);
    std::int64_t WallTicks() const;

private:
    std::int64_t FrameTicks() const;

    bool m_virtualWall = false;
    std::int64_t m_wallAtStart = 0;
};

}  // namespace Engine
