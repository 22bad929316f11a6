#pragma once

#include "Engine/core/Guard.h"
#include "Engine/core/Time.h"
#include "Script/framework/messages/PriorityQueue.h"

namespace VOzizevode {

/// Orders dispatch times. It never answers below 0: a heap only asks whether one time is later than another.
struct MsgComparer {
    int operator()(float x, float y) const { return static_cast<double>(x) - static_cast<double>(y) > 0 ? 1 : 0; }
};

/// The messages that a bus holds back until their `DispatchTime`.
template <class Message>
class DelayedMessages {
public:
    void Hold(Message message) {
        const float time = message.DispatchTime;
        m_PriorityQueue.Enqueue(time, std::move(message));
    }

    /// Hands over, earliest first, the messages whose time lies before this frame's. `deliver` may hold further ones.
    template <class Deliver>
    void DeliverDue(Deliver deliver) {
        const float now = Engine::Time::Now();
        while (!m_PriorityQueue.IsEmpty()) {
            const float time = m_PriorityQueue.Peek().first;
            if (!(time > 0 && time < now)) return;
            Engine::Guarded("a delayed message", [&] { deliver(m_PriorityQueue.DequeueValue()); });
        }
    }

    void Clear() { m_PriorityQueue.Clear(); }

private:
    using Queue = PriorityQueue<float, Message>;

    Queue m_PriorityQueue{Queue::MakeComparer(MsgComparer())};
};

}  // namespace VOzizevode
