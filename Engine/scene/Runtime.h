#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The points of a frame at which the engine's modules do their work, in order. The behaviours' own steps and the
/// routines lie between them, as noted.
enum class FrameStage {
    Input,
    WidgetEvents,  ///< After posted callbacks; then the start step of new behaviours.
    Contacts,      ///< In each fixed step, after the behaviours'. Then the per-frame step, and routines that are due.
    Animation,
    PathFollowers,
    Tweens,
    Particles,  ///< Then the late step.
    Layout,
    Audio,   ///< Then drawing, end-of-frame routines, and freeing what was destroyed.
    Commit,  ///< The frame's changes are saved.
    Count
};

/// Runs `step` at that point of every frame from now on. A module's `System` calls this from its constructor.
void OnStage(FrameStage stage, std::function<void()> step);

/// Runs `callback` on the main loop, early in the next frame. The only engine function that any thread may call.
void Post(std::function<void()> callback);

/// Asks the host to end the program after this frame.
void Quit();

/// The engine: it owns every object and system, and runs frames when its host says so. There is one at a time, and
/// when it ends nothing of it is left, so each test starts from nothing.
class Runtime {
public:
    struct Config {
        /// Later folders hide earlier ones.
        std::vector<std::string> assetFolders;
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Config& config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame that is `seconds` long. `draw` is called at the point of drawing, if there is one.
    void RunFrame(double seconds, const std::function<void()>& draw = {});
    /// Tells the behaviours, if it is a change.
    void SetFocus(bool focused);
    bool IsQuitRequested() const;

private:
    void RunFixedSteps(double seconds);

    double m_unstepped = 0;
    bool m_focused = true;
};

}  // namespace Engine
