/*
 * Turns a stream of queued input events into one steady state per frame. The host queues events at
 * any moment; at the input stage `BeginFrame` ages the old state and applies events in order until
 * one would hide a change that the frame has yet to see. That event and those behind it wait for
 * the next frame, so a quick tap is not lost.
 */
#include "Engine/input/Input.h"

#include "Engine/scene/Runtime.h"

namespace Engine {

Input::Input() {
    OnStage(FrameStage::Input, [this] { BeginFrame(); });
}

// The result points into `m_pointers` and holds until the next `BeginFrame`, which may erase or
// add entries.
const Pointer* Input::FindPointer(int id) const {
    const auto found = std::ranges::find(m_pointers, id, &Pointer::id);
    return found == m_pointers.end() ? nullptr : &*found;
}

void Input::QueuePress(int id, Vec2 position) {
    m_queue.push_back({Event::Type::Press, id, position});
}

void Input::QueueMove(int id, Vec2 position) {
    m_queue.push_back({Event::Type::Move, id, position});
}

void Input::QueueRelease(int id, Vec2 position) {
    m_queue.push_back({Event::Type::Release, id, position});
}

void Input::QueueWheel(float notches) {
    m_queue.push_back({Event::Type::Wheel, 0, {0, notches}});
}

void Input::QueueKey(Key key, bool down) {
    m_queue.push_back({down ? Event::Type::KeyDown : Event::Type::KeyUp, static_cast<int>(key)});
}

void Input::QueueText(std::string text) {
    m_queue.push_back({.type = Event::Type::Text, .text = std::move(text)});
}

void Input::QueueCancel() {
    m_queue.push_back({Event::Type::Cancel});
}

void Input::BeginFrame() {
    // A pointer that ended or was cancelled has been visible for one frame by now.
    std::erase_if(m_pointers, [](const Pointer& pointer) { return pointer.IsOver(); });
    // Keeps the id and the position; the fields not named, such as the movement, go back to their
    // defaults.
    for (Pointer& pointer : m_pointers) pointer = {pointer.id, Pointer::Phase::Stationary, pointer.position};
    m_heldBefore = m_held;
    m_wheel = 0;
    m_text.clear();
    while (!m_queue.empty() && Apply(m_queue.front())) m_queue.pop_front();
}

// Returns false when the event must stay at the head of the queue for the next frame.
bool Input::Apply(const Event& event) {
    switch (event.type) {
        case Event::Type::Press:
        case Event::Type::Move:
        case Event::Type::Release: return ApplyPointer(event);
        case Event::Type::KeyDown:
        case Event::Type::KeyUp:
            // The key has already changed in this frame. If down and up arrive together, this
            // frame sees the key held and the next sees it released.
            if (m_held[event.id] != m_heldBefore[event.id]) return false;
            // While anything blocks the keys, a press leaves the key up; a release still counts.
            m_held[event.id] = event.type == Event::Type::KeyDown && keyBlockers == 0;
            break;
        case Event::Type::Wheel: m_wheel += event.value.y; break;
        case Event::Type::Text: m_text += event.text; break;
        case Event::Type::Cancel:
            for (Pointer& pointer : m_pointers) {
                // Does not wait, even for a pointer that began in this frame.
                if (!pointer.IsOver()) pointer.phase = Pointer::Phase::Canceled;
            }
            m_held.reset();
            break;
    }
    return true;
}

bool Input::ApplyPointer(const Event& event) {
    const auto pointer = std::ranges::find(m_pointers, event.id, &Pointer::id);
    if (pointer == m_pointers.end()) {
        // A move or a release without a known press, such as a hovering mouse, makes no pointer
        // and just updates the mouse position.
        if (event.type == Event::Type::Press) m_pointers.push_back({event.id, Pointer::Phase::Began, event.value});
    } else if (pointer->phase == Pointer::Phase::Began || pointer->IsOver()) {
        // The frame must see the press or the release where it happened.
        return false;
    } else {
        // Moves within one frame add up: from 10 to 14 and on to 20 gives 4 + 6 = 10.
        pointer->delta += event.value - pointer->position;
        pointer->position = event.value;
        pointer->phase = event.type == Event::Type::Release ? Pointer::Phase::Ended : Pointer::Phase::Moved;
    }
    m_mousePosition = event.value;
    return true;
}

}  // namespace Engine
