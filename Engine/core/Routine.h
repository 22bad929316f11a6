#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/core/Object.h"

namespace Engine {

/// What a routine waits for. It carries plain numbers only, because g++ 12 frees an owning temporary inside a
/// `co_await` expression twice. Wait for a condition with `while (!done) co_await NextFrame();`.
struct Wait {
    enum class Kind { Time, EndOfFrame };
    Kind kind = Kind::Time;
    float seconds = 0;
};

/// Goes on in the first later frame by which this much frame time has passed.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Time, seconds};
}
constexpr Wait NextFrame() {
    return Seconds(0);
}
/// Goes on after this frame is drawn; asked from there, after the next one.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that runs across frames once it is given to `StartRoutine`. It takes its parameters by value, holds
/// objects as `Ref` across a wait, and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Wait wait;
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

struct RoutineTask;

/// Names a started routine. It does not keep it running, and stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Called from inside the routine, it lets the routine run up to its next wait.
    void Stop();

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    std::weak_ptr<RoutineTask> m_task;
};

/// Runs `routine` at once up to its first wait. It ends with `host`, and also with `companion` if one is given.
RoutineHandle StartRoutine(Object* host, Routine routine, Object* companion = nullptr);
void StopAllRoutines(const Object* host);

/// Destroys `object` after some seconds of frame time.
void DestroyAfter(Object* object, float seconds);

/// Resumes the routines that are due, in the order in which they were started. The runtime drives it.
class RoutineScheduler {
public:
    RoutineHandle Start(Object* host, Routine routine, Object* companion);
    void StopAll(const Object* host);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    void Clear();

private:
    static void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

}  // namespace Engine
