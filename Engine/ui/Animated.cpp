#include "Engine/ui/Animated.h"

#include <vector>

#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Runtime.h"

namespace Engine {

/// Steps the components that are in motion.
class AwakeList {
public:
    AwakeList() {
        OnStage(FrameStage::Tweens, [this] { Step(); });
    }

    void Add(Animated& component) { m_awake.emplace_back(&component); }

private:
    void Step() {
        // By index: what is woken on the way joins the list and moves in this same frame.
        for (std::size_t i = 0; i < m_awake.size(); ++i) {
            const Ref<Animated> component = m_awake[i];
            if (!component) continue;
            component->m_isAwake = false;
            if (component->IsActive() && component->Advance(Time::Delta()) && component) component->m_isAwake = true;
        }
        std::erase_if(m_awake, [](const Ref<Animated>& component) {
            if (component) component->m_isListed = component->m_isAwake;
            return !component || !component->m_isListed;
        });
    }

    std::vector<Ref<Animated>> m_awake;
};

void Animated::Wake() {
    m_isAwake = true;
    if (m_isListed) return;
    m_isListed = true;
    System<AwakeList>().Add(*this);
}

}  // namespace Engine
