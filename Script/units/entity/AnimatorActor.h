#pragma once

#include "Script/units/entity/Actor.h"

namespace Engine {
class Animator;
}

namespace VOzizevode {

/// An actor whose body is driven by an animator's states, and not clip by clip.
class AnimatorActor : public Actor {
public:
    bool IsValid() const override { return GetAnimator() != nullptr; }

    /// Fades to the state at that speed; the state that it is in goes back to speed 1. With `bForce` it fades to the
    /// clip of that name behind the animator's back.
    bool ChangeAnimatorState(std::string_view stateName, float fSpeed, float fBlendTime, bool bForce);
    /// True when it is in that state and has played it through; never for one that loops.
    bool IsAnimationEnd(std::string_view name, int layer) const;

private:
    Animator* GetAnimator() const;
};

}  // namespace VOzizevode
