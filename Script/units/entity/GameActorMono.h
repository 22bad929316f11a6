#pragma once

#include "Engine/physics/ContactListener.h"
#include "Script/units/entity/IActorMonoCallBack.h"

namespace VOzizevode {

/// The bridge from a body to its entity: it passes on the body's contacts and clip events, and tells whoever touches
/// the body whose it is. Without a receiver it drops them.
class GameActorMono final : public ContactListener {
public:
    /// The function name of the clip events that it passes on.
    static constexpr std::string_view kAnimEvent = "AnimEventKeyFunc";

    /// The entity id of the body's owner.
    int ID = 0;

    /// Gives `body` a bridge that carries the id and reports to `receiver`.
    static void AddTo(Node& body, int id, Ref<IActorMonoCallBack> receiver);

    /// Called as `SetGameActorInterfaceCallBack({this, *this})`.
    void SetGameActorInterfaceCallBack(Ref<IActorMonoCallBack> obj) { m_PhysXCallBack = obj; }
    bool IsValid() const { return m_PhysXCallBack; }

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPointerOver() override;
    void OnChildDummyTriggerEnter(Collider& other);
    void AnimEventKeyFunc(std::string_view param);

private:
    void OnCreate() override;

    Ref<IActorMonoCallBack> m_PhysXCallBack;
};

}  // namespace VOzizevode
