#pragma once

#include <memory>

#include "Script/units/entity/Actor.h"
#include "Script/units/entity/ComponentBase.h"
#include "Script/units/entity/IActorMonoCallBack.h"

namespace VOzizevode {

/// An actor that hears what happens to its body.
class GameActor : public Actor, public IActorMonoCallBack {
public:
    /// Gives the body a `GameActorMono` that reports to this actor and carries its id.
    void AddMonoComponent();
    /// False when the body lacks something that this kind of actor needs.
    virtual bool ConfirmComponents();
    virtual void DestroyConfirmComponents();
    ComponentBase* GetComponents() const { return m_Components.get(); }

    /// Puts the actor `distY` above the ground at that point, and writes the height back into `startPos`.
    void SetStartPositon(Vec3& startPos, float distY);
    void SetStartRotation(Quat startRot) { SetRotation(startRot); }

protected:
    std::unique_ptr<ComponentBase> m_Components;
};

}  // namespace VOzizevode
