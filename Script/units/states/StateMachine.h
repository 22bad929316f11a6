// A finite state machine with two channels, each of which is in one state at a time.
#pragma once

#include <any>

namespace VOzizevode {

struct Telegram;

/// States are shared by all machines, so whatever one remembers belongs on the owner.
template <class T>
class State {
public:
    virtual ~State() = default;

    /// `obj` is whatever the one who asked for the change passed along.
    virtual void Enter(T& /*owner*/, const std::any& /*obj*/) const {}
    virtual void Execute(T& /*owner*/) const {}
    virtual void Exit(T& /*owner*/) const {}
    /// True when the state has consumed the message.
    virtual bool OnMessage(T& /*owner*/, const Telegram& /*tel*/) const { return false; }
};

/// A change asked for from inside Enter or Exit runs to its end at once, nested in the outer change.
template <class T>
class StateMachine final {
public:
    explicit StateMachine(T& owner) : m_Owner(owner) {}

    /// These three store a state without entering or leaving any.
    void SetCurrentState(const State<T>* state) { m_current.state = state; }
    void SetGlobalState(const State<T>* state) { m_global.state = state; }
    void SetPrevState(const State<T>* state) { m_current.previous = state; }

    const State<T>* GetCurrentState() const { return m_current.state; }
    const State<T>* GetGlobalState() const { return m_global.state; }
    const State<T>* GetPrevState() const { return m_current.previous; }
    const State<T>* GetPrevGlobalState() const { return m_global.previous; }

    void Update() {
        if (m_global.state) m_global.state->Execute(m_Owner);
        if (m_current.state) m_current.state->Execute(m_Owner);
    }
    bool HandleMessage(const Telegram& msg) {
        if (m_current.state && m_current.state->OnMessage(m_Owner, msg)) return true;
        return m_global.state && m_global.state->OnMessage(m_Owner, msg);
    }

    void ChangeState(const State<T>* newState, const std::any& obj = {}) { Change(m_current, newState, obj); }
    void ChangeGlobalState(const State<T>* newState, const std::any& obj = {}) { Change(m_global, newState, obj); }
    void RevertToPrevState() { ChangeState(m_current.previous); }
    void RevertToPrevGlobalState() { ChangeGlobalState(m_global.previous); }

private:
    struct Channel {
        const State<T>* state = nullptr;
        const State<T>* previous = nullptr;
    };

    void Change(Channel& channel, const State<T>* newState, const std::any& obj) {
        // The channel is empty while its state leaves, so that a change made by Exit does not leave it a second time.
        const State<T>* old = channel.state;
        channel.state = nullptr;
        if (old) old->Exit(m_Owner);
        if (channel.state) channel.state->Exit(m_Owner);
        channel.previous = old;
        channel.state = newState;
        if (newState) newState->Enter(m_Owner, obj);
    }

    T& m_Owner;
    Channel m_current;
    Channel m_global;
};

}  // namespace VOzizevode
