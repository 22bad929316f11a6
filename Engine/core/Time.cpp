/*
 * Answers the game's questions about time from the one `Clock` system. Frame readings are plain
 * copies of its fields; the wall clock comes from the operating system until a virtual wall is
 * set, and from then on follows the frame time.
 */
#include "Engine/core/Time.h"

#include <cmath>
#include <ctime>

#include "Engine/core/System.h"

namespace Engine {
namespace {

constexpr std::int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;
constexpr std::int64_t kNanosecondsPerTick = 100;

std::int64_t SystemWallTicks() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const std::int64_t seconds = now.tv_sec + local.tm_gmtoff + kSecondsFromYearOneTo1970;
    return seconds * Time::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick;
}

}  // namespace

// Takes off the frame time already passed, because `WallTicks` adds it back. With `now` at 2 s and
// `ticks` at 50'000'000 the start becomes 30'000'000, and the clock reads 50'000'000 at once.
void Clock::SetVirtualWall(std::int64_t ticks) {
    m_virtualWall = true;
    m_wallAtStart = ticks - FrameTicks();
}

std::int64_t Clock::WallTicks() const {
    return m_virtualWall ? m_wallAtStart + FrameTicks() : SystemWallTicks();
}

std::int64_t Clock::FrameTicks() const {
    return std::llround(now * Time::kTicksPerSecond);
}

float Time::Now() {
    return static_cast<float>(System<Clock>().now);
}

double Time::PreciseNow() {
    return System<Clock>().now;
}

float Time::Delta() {
    return System<Clock>().delta;
}

std::int64_t Time::FrameCount() {
    return System<Clock>().frameCount;
}

std::int64_t Time::WallTicks() {
    return System<Clock>().WallTicks();
}

}  // namespace Engine
