/*
 * Runs coroutines across frames. `Start` runs a routine to its first wait, and `Resume` notes
 * after every step what it waits for; `ResumeDue` then picks up the timed waits and
 * `ResumeAtEndOfFrame` the others. Stopping only marks a task or relies on its refs testing false,
 * and the list is swept at the end of the frame. Handles hold weak pointers, so they read as not
 * running once the task is gone.
 */
#include "Engine/core/Routine.h"

#include "Engine/core/Guard.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"

namespace Engine {

struct RoutineTask {
    Routine routine;
    Ref<Object> host;
    Ref<Object> companion;
    Wait::Kind waitsFor = Wait::Kind::Time;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && host && companion; }
};

namespace {

/// Half a second is 30 frames exactly, whichever way the sum of their lengths was rounded.
constexpr double kTolerance = 1e-6;

Routine CoDestroy(Ref<Object> object, float seconds) {
    co_await Seconds(seconds);
    Destroy(object);
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto task = m_task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = m_task.lock()) task->ended = true;
}

RoutineHandle RoutineScheduler::Start(Object* host, Routine routine, Object* companion) {
    const auto task =
        std::make_shared<RoutineTask>(RoutineTask{std::move(routine), host, companion ? companion : host});
    // A null or destroyed host lands here, and the routine is dropped without running a single
    // step.
    if (!task->IsRunning()) return {};
    // Listed before its first step, so that `StopAll` called from inside finds it and routines it
    // starts come after it.
    m_tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const Object* host) {
    for (const auto& task : m_tasks) {
        if (task->host == host) task->ended = true;
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    const auto coroutine = task.routine.m_coroutine;
    coroutine.resume();
    const Routine::promise_type& promise = coroutine.promise();
    // The host may have been destroyed during this very step; `*` still works, because its memory
    // has not been freed yet.
    if (promise.exception) Guarded(*task.host, "a routine", [&] { std::rethrow_exception(promise.exception); });
    // `|=` keeps a `Stop` made from inside the routine. An exception also leaves the coroutine
    // done.
    task.ended |= coroutine.done();
    task.waitsFor = promise.wait.kind;
    task.dueTime = Time::PreciseNow() + promise.wait.seconds - kTolerance;
    task.waitFrame = Time::FrameCount();
}

void RoutineScheduler::ResumeDue() {
    const double now = Time::PreciseNow();
    const std::int64_t frame = Time::FrameCount();
    // Steps may start routines, which have then already run to their first wait. The fixed count
    // leaves them for the next call, and the index stays good when the vector grows.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        // `NextFrame` waits 0 seconds and is due by time at once; the frame test is what holds it
        // back until a later frame.
        const bool due = task.waitsFor == Wait::Kind::Time && task.waitFrame < frame && task.dueTime <= now;
        if (due && task.IsRunning()) Resume(task);
    }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        if (task.waitsFor == Wait::Kind::EndOfFrame && task.IsRunning()) Resume(task);
    }
    // Erasing destroys the coroutine along with its parameters and locals. It waits until the loop
    // is over, so that the indices hold.
    std::erase_if(m_tasks, [](const auto& task) { return !task->IsRunning(); });
}

void RoutineScheduler::Clear() {
    m_tasks.clear();
}

RoutineHandle StartRoutine(Object* host, Routine routine, Object* companion) {
    return System<RoutineScheduler>().Start(host, std::move(routine), companion);
}

void StopAllRoutines(const Object* host) {
    System<RoutineScheduler>().StopAll(host);
}

void DestroyAfter(Object* object, float seconds) {
    // The object is its own host, so the countdown ends quietly if it is destroyed sooner, and
    // null starts nothing.
    StartRoutine(object, CoDestroy(object, seconds));
}

}  // namespace Engine
