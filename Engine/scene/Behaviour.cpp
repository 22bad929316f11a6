/*
 * Steps the active behaviours through the frame. A behaviour enters the list the first time it
 * becomes active and is not taken out here when it goes inactive, so Start and Run test its state
 * on each pass. Run skips a behaviour that Start has not reached yet.
 */
#include "Engine/scene/Behaviour.h"

#include "Engine/core/Guard.h"
#include "Engine/core/System.h"

namespace Engine {

void Behaviour::OnActiveChanged() {
    if (!IsActive()) return;
    auto& steps = System<BehaviourSteps>();
    if (!std::exchange(m_listed, true)) steps.m_behaviours.Add(this);
    if (!m_started) steps.m_anyToStart = true;
}

template <class Step>
void BehaviourSteps::Run(const char* name, Step step) {
    m_behaviours.ForEach([&](Behaviour& behaviour) {
        if (behaviour.IsActive() && behaviour.m_started) Guarded(behaviour, name, [&] { step(behaviour); });
    });
}

void BehaviourSteps::Start() {
    // A start step may bring new behaviours, which start in the same frame.
    while (std::exchange(m_anyToStart, false)) {
        m_behaviours.ForEach([](Behaviour& behaviour) {
            // An inactive behaviour stays unstarted here; OnActiveChanged raises the flag again
            // once it becomes active.
            if (!behaviour.IsActive() || std::exchange(behaviour.m_started, true)) return;
            Guarded(behaviour, "Start", [&] { behaviour.Start(); });
        });
    }
}

void BehaviourSteps::FixedUpdate() {
    Run("FixedUpdate", [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
}

void BehaviourSteps::Update() {
    Run("Update", [](Behaviour& behaviour) { behaviour.Update(); });
}

void BehaviourSteps::LateUpdate() {
    Run("LateUpdate", [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void BehaviourSteps::Focus(bool focused) {
    Run("OnFocus", [focused](Behaviour& behaviour) { behaviour.OnFocus(focused); });
}

}  // namespace Engine
