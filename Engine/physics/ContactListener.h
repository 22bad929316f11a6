#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Collider;

/// A character and something solid in touch.
struct Collision {
    Collider& other;
    Vec3 normal;  ///< away from the other
};

/// Hears what the colliders on its node and below touch. The reports come after the behaviours in each fixed step, in
/// a repeatable order, and for a moving trigger in the order in which it met things. A handler may destroy or switch
/// off either side; nothing more is then reported of that side, except that one that is merely off still gets its exit.
class ContactListener : public Component {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// Each frame in which the pointer rests on one of the colliders.
    virtual void OnPointerOver() {}

protected:
    /// A derived class that overrides this calls it too.
    void OnCreate() override;
};

}  // namespace Engine
