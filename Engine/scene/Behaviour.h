#pragma once

#include "Engine/core/LiveList.h"
#include "Engine/core/Routine.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// A component that takes part in the frame while it is active. Behaviours are stepped in the order in which they
/// first became active. Their routines go on while they are inactive, and end when they are destroyed.
class Behaviour : public Component {
public:
    RoutineHandle StartRoutine(Routine routine, Object* companion = nullptr) {
        return Engine::StartRoutine(this, std::move(routine), companion);
    }
    void StopAllRoutines() { Engine::StopAllRoutines(this); }

protected:
    /// Called once before any other step: early in the next frame, or before the late step of this one.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnFocus(bool /*focused*/) {}

private:
    friend class BehaviourSteps;

    void OnActiveChanged() final;

    bool m_listed = false;
    bool m_started = false;
};

/// Runs one step of every active behaviour. The runtime drives it.
class BehaviourSteps {
public:
    void Start();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void Focus(bool focused);

private:
    friend class Behaviour;

    template <class Step>
    void Run(const char* name, Step step);

    LiveList<Behaviour> m_behaviours;
    bool m_anyToStart = false;
};

}  // namespace Engine
