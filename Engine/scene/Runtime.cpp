/*
 * Advances the game one frame at a time in a fixed order. Modules add steps to a stage through
 * `OnStage`, and `Run` calls them in the order they were added; behaviours and routines are called
 * directly between the stages. Callbacks from `Post` wait in a mailbox behind a mutex until
 * `RunFrame` takes them.
 */
#include "Engine/scene/Runtime.h"

#include <array>
#include <deque>
#include <mutex>

#include "Engine/core/Guard.h"
#include "Engine/core/Random.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Behaviour.h"

namespace Engine {
namespace {

constexpr double kStep = 1.0 / Time::kStepsPerSecond;
/// After a stall the game goes on from where it stood, instead of racing to catch up.
constexpr double kLongestFrame = 1.0 / 3.0;
// Summed frame lengths carry rounding errors, so a remainder this little short of a step counts as
// a whole one. `m_unstepped` may then end slightly below zero.
constexpr double kStepTolerance = 1e-6;

struct Loop {
    /// Deques, because a step may add another while it runs.
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(FrameStage::Count)> stages;
    bool quit = false;
};

/// Not a system: a thread may still post while the runtime ends.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> callbacks;
} g_mailbox;

// Only the swap happens under the lock, so a running callback may itself call `Post`. What it
// posts waits for the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(g_mailbox.mutex);
    return std::exchange(g_mailbox.callbacks, {});
}

void Run(FrameStage stage) {
    const auto& steps = System<Loop>().stages[static_cast<std::size_t>(stage)];
    // The size is read anew each time, so a step added to this stage meanwhile still runs in this
    // pass.
    for (std::size_t i = 0; i < steps.size(); ++i) Guarded("a frame stage", steps[i]);
}

}  // namespace

void OnStage(FrameStage stage, std::function<void()> step) {
    System<Loop>().stages[static_cast<std::size_t>(stage)].push_back(std::move(step));
}

void Post(std::function<void()> callback) {
    const std::scoped_lock lock(g_mailbox.mutex);
    g_mailbox.callbacks.push_back(std::move(callback));
}

void Quit() {
    System<Loop>().quit = true;
}

Runtime::Runtime(const Config& config) {
    Random().Seed(config.seed);
    CosmeticRandom().Seed(~config.seed);
    for (const std::string& folder : config.assetFolders) Resources::AddFolder(folder);
}

Runtime::~Runtime() {
    ObjectTable::AbandonAll();
    System<RoutineScheduler>().Clear();
    // Drops pending callbacks without calling them. The systems go last, as the scheduler is still
    // needed above.
    TakePosted();
    ObjectTable::FreeDestroyed();
    detail::FreeSystems();
}

void Runtime::RunFrame(double seconds, const std::function<void()>& draw) {
    seconds = std::min(seconds, kLongestFrame);
    Clock& clock = System<Clock>();
    clock.now += seconds;
    clock.delta = static_cast<float>(seconds);
    ++clock.frameCount;
    auto& behaviours = System<BehaviourSteps>();
    auto& routines = System<RoutineScheduler>();

    Run(FrameStage::Input);
    for (const auto& callback : TakePosted()) Guarded("a posted callback", callback);
    Run(FrameStage::WidgetEvents);
    behaviours.Start();
    RunFixedSteps(seconds);
    behaviours.Update();
    routines.ResumeDue();
    Run(FrameStage::Animation);
    Run(FrameStage::PathFollowers);
    Run(FrameStage::Tweens);
    Run(FrameStage::Particles);
    // What was spawned during this frame starts before it is first seen.
    behaviours.Start();
    behaviours.LateUpdate();
    Run(FrameStage::Layout);
    Run(FrameStage::Audio);
    if (draw) Guarded("drawing", draw);
    routines.ResumeAtEndOfFrame();
    ObjectTable::FreeDestroyed();
    Run(FrameStage::Commit);
}

// Spends the frame's time in whole steps and carries the rest over. With a step of 0.02 s, a frame
// of 0.05 s would run two and keep 0.01 s. During the steps the clock's delta is the step's
// length; afterwards the frame's own is put back for the later stages.
void Runtime::RunFixedSteps(double seconds) {
    Clock& clock = System<Clock>();
    const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
    for (m_unstepped += seconds; m_unstepped > kStep - kStepTolerance; m_unstepped -= kStep) {
        System<BehaviourSteps>().FixedUpdate();
        Run(FrameStage::Contacts);
    }
    clock.delta = frameDelta;
}

void Runtime::SetFocus(bool focused) {
    // Focus counts as held at the start, so a first call with true tells nobody.
    if (std::exchange(m_focused, focused) != focused) System<BehaviourSteps>().Focus(focused);
}

bool Runtime::IsQuitRequested() const {
    return System<Loop>().quit;
}

}  // namespace Engine
