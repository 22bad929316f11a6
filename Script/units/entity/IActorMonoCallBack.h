#pragma once

#include <string_view>

#include "Script/framework/Prelude.h"

namespace Engine {
class Collider;
struct Collision;
}  // namespace Engine

namespace VOzizevode {

/// What happens to an actor's body, as `GameActorMono` passes it on. A receiver overrides what it cares about.
class IActorMonoCallBack {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnChildDummyTriggerEnter(Collider& /*other*/) {}
    /// A clip has reached one of the events of its AnimationTable row.
    virtual void AnimEventKeyFunc(std::string_view /*param*/) {}
    /// Each frame in which the pointer rests on the body.
    virtual void OnPointerUp() {}

protected:
    ~IActorMonoCallBack() = default;
};

}  // namespace VOzizevode
