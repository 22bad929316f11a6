#pragma once

#include <functional>
#include <memory>

#include "Engine/core/Time.h"
#include "Engine/render/Image.h"
#include "Engine/scene/Runtime.h"

namespace Engine {

class RenderTarget;

/// Runs the engine without a window, on a virtual 60 Hz clock, as fast as it can go. It draws only when asked to. The
/// wall clock starts at the real time and moves with the frames. Tests and tools stand on it.
class HeadlessHost {
public:
    static constexpr int kFramesPerSecond = Time::kStepsPerSecond;

    explicit HeadlessHost(const Runtime::Config& config, glm::ivec2 windowSize = {720, 1280});
    ~HeadlessHost();

    Runtime& GetRuntime() { return m_runtime; }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds; false if it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Moves the wall clock alone, as time away from the game does.
    void JumpWallClock(double seconds);

    /// Draws the scene as it stands and waits until that is done. No time passes.
    void Draw();
    /// The whole window, freshly drawn.
    Image Screenshot();

private:
    Runtime m_runtime;
    std::unique_ptr<RenderTarget> m_target;
};

}  // namespace Engine
