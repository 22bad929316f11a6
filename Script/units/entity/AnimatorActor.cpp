/*
 * Plays animator states by name on the actor's body. The animator is looked up again at each call
 * instead of being kept, so there is no pointer to refresh when the body changes.
 */
#include "Script/units/entity/AnimatorActor.h"

#include "Engine/animation/Animation.h"
#include "Engine/animation/Animator.h"

namespace VOzizevode {

bool AnimatorActor::ChangeAnimatorState(std::string_view stateName, float fSpeed, float fBlendTime, bool bForce) {
    Animator* animator = GetAnimator();
    if (!animator) return false;
    if (bForce) {
        // A forced call reports success even when the body has no clip player and nothing fades.
        if (Animation* animation = GetAnimationComponent()) animation->CrossFade(stateName, fBlendTime);
    } else if (animator->CurrentState().name == stateName) {
        animator->speed = 1;
    } else {
        animator->speed = fSpeed;
        animator->CrossFade(stateName, fBlendTime);
    }
    return true;
}

bool AnimatorActor::IsAnimationEnd(std::string_view name, int layer) const {
    const Animator* animator = GetAnimator();
    if (!animator) return false;
    const Animator::StateInfo state = animator->CurrentState(layer);
    // Normalized time counts play-throughs: 0.5 is halfway, 1 is the end of the first pass.
    return !state.loop && state.name == name && state.normalizedTime >= 1;
}

Animator* AnimatorActor::GetAnimator() const {
    return Root() ? Root()->GetComponent<Animator>() : nullptr;
}

}  // namespace VOzizevode
