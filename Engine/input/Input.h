#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Return, Backspace, Tab, Shift, Control,
    Back,  ///< Escape on a keyboard.
    Count
};
// clang-format on

/// A finger, or the mouse while its left button is held. Positions are pixels of the picture from its bottom left.
struct Pointer {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    static constexpr int kMouse = -1;

    int id = kMouse;
    Phase phase = Phase::Began;
    Vec2 position{0};
    /// The way it went since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

/// The player's input, one state for the whole frame: `System<Input>()`. The host queues what happens, and each frame
/// takes it over; a press and its release always fall into different frames, so none is missed.
class Input {
public:
    Input();

    /// In the order in which they were pressed. A pointer is listed one last time in the frame that ends it.
    std::span<const Pointer> Pointers() const { return m_pointers; }
    const Pointer* FindPointer(int id) const;
    /// Where the mouse, or the last finger, was seen, pressed or not.
    Vec2 MousePosition() const { return m_mousePosition; }
    /// Notches turned in this frame; away from the player is positive.
    float Wheel() const { return m_wheel; }

    bool IsHeld(Key key) const { return m_held[Index(key)]; }
    bool WasPressed(Key key) const { return IsHeld(key) && !m_heldBefore[Index(key)]; }
    bool WasReleased(Key key) const { return !IsHeld(key) && m_heldBefore[Index(key)]; }
    /// UTF-8 typed in this frame.
    const std::string& TypedText() const { return m_text; }

    /// While something covers the whole game (an advertisement, a purchase sheet), the game sees no keys.
    int keyBlockers = 0;

    // The host's side.

    void QueuePress(int id, Vec2 position);
    void QueueMove(int id, Vec2 position);
    void QueueRelease(int id, Vec2 position);
    void QueueWheel(float notches);
    void QueueKey(Key key, bool down);
    void QueueText(std::string text);
    /// Lets go of every pointer and key without a click, as when the window loses the focus.
    void QueueCancel();

private:
    struct Event {
        enum class Type { Press, Move, Release, Wheel, KeyDown, KeyUp, Text, Cancel };
        Type type;
        int id = 0;
        Vec2 value{0};
        std::string text{};
    };
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame();
    /// False when the event must wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyPointer(const Event& event);

    std::deque<Event> m_queue;
    std::vector<Pointer> m_pointers;
    Vec2 m_mousePosition{-1};
    float m_wheel = 0;
    Keys m_held;
    Keys m_heldBefore;
    std::string m_text;
};

}  // namespace Engine
