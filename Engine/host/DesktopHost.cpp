/*
 * Drives the runtime from SDL's event loop. A pass of `Run` waits for the next frame time, hands
 * the pending events to `Handle`, and runs one runtime frame that draws the views and presents the
 * window. `Handle` translates keys and positions and queues them in the `Input` system, which
 * applies them when the frame reaches its input stage. Focus changes also go straight to the
 * runtime.
 */
#include "Engine/host/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "Engine/audio/Mixer.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/host/EngineComponents.h"
#include "Engine/host/Platform.h"
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "Engine/render/View.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, Time::kStepsPerSecond>>;

// The longest wait for an event before `Run` looks again whether the window is still minimised.
constexpr int kMinimisedWaitMs = 250;

// Relies on `Key` listing each run of letters, digits and function keys in SDL's order and without
// gaps.
Key KeyAfter(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

/// By place on the keyboard, so that W, A, S and D form a cross in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    // SDL places 0 after 9, so it stands outside this run and has its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL: return Key::Control;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopHost::DesktopHost(const Runtime::Config& runtime, const Window::Config& window)
    : m_window(window), m_runtime(runtime) {
    System<Screen>().SetWindowSize(m_window.PixelSize());
    // Called for its effect: the first use makes the system, and its constructor hooks the input
    // stage.
    System<Input>();
    System<Mixer>().SetDevice(AudioDevice::OpenSpeakers());
    RegisterEngineComponents();
}

void DesktopHost::Run() {
    const auto start = SteadyClock::now();
    const auto elapsed = [start] { return std::chrono::floor<Frames>(SteadyClock::now() - start); };
    // Frames begin on a fixed 60 Hz grid and are whole steps long, so that a late one leaves no jitter behind.
    Frames shown{-1};
    while (!m_runtime.IsQuitRequested()) {
        SDL_Event event;
        if (m_window.IsMinimised()) {
            if (SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) Handle(event);
            // Counts the time spent minimised as already shown, so that the first frame after it
            // does not try to catch up.
            shown = elapsed();
            continue;
        }
        // `shown` starts at -1, so the first frame is due at once, at `start` itself.
        std::this_thread::sleep_until(start + shown + Frames(1));
        // Comes before the events, because `ToPicture` scales their positions by this size.
        System<Screen>().SetWindowSize(m_window.PixelSize());
        while (SDL_PollEvent(&event)) Handle(event);
        // A late frame covers all the steps it missed. If `shown` is 10 and the loop wakes at 13,
        // the length is 3 steps, or 0.05 s, and the next frame is due at 14. The lower bound keeps
        // the length above zero if the clock still reads `shown`.
        const Frames length = std::max(elapsed() - shown, Frames(1));
        shown += length;
        m_runtime.RunFrame(std::chrono::duration<double>(length).count(), [this] {
            DrawViews();
            m_window.Present();
        });
    }
}

void DesktopHost::Handle(const SDL_Event& event) {
    Input& input = System<Input>();
    // Mouse positions come in window units and are divided by the window's size; finger positions
    // already run from 0 to 1. Both reach `ToPicture` as fractions, so display density does not
    // matter: the middle is (0.5, 0.5) in either case.
    const auto mouse = [this](int x, int y) { return ToPicture(Vec2(x, y) / Vec2(m_window.Size())); };
    const auto finger = [&] { return ToPicture({event.tfinger.x, event.tfinger.y}); };
    // SDL's finger ids have 64 bits. Keeping the low 31 gives an `int` that is not negative and
    // stays the same from press to release.
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32); };
    switch (event.type) {
        case SDL_QUIT: Quit(); break;
        case SDL_MOUSEMOTION: input.QueueMove(Pointer::kMouse, mouse(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.QueuePress(Pointer::kMouse, mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.QueueRelease(Pointer::kMouse, mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.QueueWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: input.QueuePress(fingerId(), finger()); break;
        case SDL_FINGERMOTION: input.QueueMove(fingerId(), finger()); break;
        case SDL_FINGERUP: input.QueueRelease(fingerId(), finger()); break;
        case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys that `KeyAt` does not map are dropped here.
            if (const auto key = KeyAt(event.key.keysym.scancode)) input.QueueKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) HandleFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) HandleFocus(false);
            break;
        default: break;
    }
}

// Once focus is gone, releases may go to another window, so whatever is held must be cancelled or
// it would stay down. The cancel waits in the queue behind earlier events, while the runtime
// learns of the change at once.
void DesktopHost::HandleFocus(bool focused) {
    if (!focused) System<Input>().QueueCancel();
    m_runtime.SetFocus(focused);
}

Vec2 DesktopHost::ToPicture(Vec2 fraction) const {
    const Screen& screen = System<Screen>();
    return screen.FromWindow(fraction * Vec2(screen.WindowSize()));
}

}  // namespace Engine
