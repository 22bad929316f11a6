/*
 * Steps the runtime by hand with frames of a fixed length, so that game time depends on the number
 * of frames and not on the real speed. The running methods all end in `RunFrames`; drawing is
 * separate and goes to a render target of the window's size.
 */
#include "Engine/host/HeadlessHost.h"

#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/host/EngineComponents.h"
#include "Engine/host/OffscreenContext.h"
#include "Engine/input/Input.h"
#include "Engine/render/Gl.h"
#include "Engine/render/RenderTarget.h"
#include "Engine/render/Screen.h"
#include "Engine/render/View.h"

namespace Engine {
namespace {

// Rounds to the nearest whole frame: 0.5 s gives 30.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * HeadlessHost::kFramesPerSecond);
}

}  // namespace

HeadlessHost::HeadlessHost(const Runtime::Config& config, glm::ivec2 windowSize) : m_runtime(config) {
    System<Screen>().SetWindowSize(windowSize);
    System<Input>();
    // The virtual wall is not set yet, so this reads the real time once and fixes it as the start.
    System<Clock>().SetVirtualWall(Time::WallTicks());
    RegisterEngineComponents();
}

// Defined here, where `RenderTarget` is a complete type, as the `unique_ptr` needs to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) m_runtime.RunFrame(1.0 / kFramesPerSecond);
}

void HeadlessHost::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, double seconds) {
    // Tests `done` before each frame and once more after the last. With 0 seconds no frame runs,
    // yet the result may still be true.
    for (std::int64_t left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void HeadlessHost::JumpWallClock(double seconds) {
    System<Clock>().SetVirtualWall(Time::WallTicks() + std::llround(seconds * Time::kTicksPerSecond));
}

void HeadlessHost::Draw() {
    // The context must be current before the target is made or drawn to.
    UseOffscreenContext();
    const glm::ivec2 size = System<Screen>().WindowSize();
    if (!m_target || m_target->Size() != size) m_target = std::make_unique<RenderTarget>(size);
    const RenderTarget::Scope scope(*m_target);
    DrawViews();
    glFinish();
}

Image HeadlessHost::Screenshot() {
    Draw();
    Image image = m_target->ReadPixels();
    // Makes the picture opaque: alpha is the fourth byte of each pixel.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace Engine
