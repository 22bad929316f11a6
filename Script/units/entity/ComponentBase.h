#pragma once

#include "Engine/core/Object.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Animation;
class CharacterController;
class Node;
}  // namespace Engine

namespace VOzizevode {

class GameActorMono;

/// Checks and keeps what an actor needs of its body. The plain actor needs only the node.
class ComponentBase {
public:
    virtual ~ComponentBase() = default;

    /// Throws for null.
    virtual bool Initialize(Node* owner);
    virtual void Terminate() { _ownerTransform = nullptr; }
    virtual bool IsValid() const { return _ownerTransform; }
    Node* GetComponetTransform() const { return _ownerTransform; }

private:
    Ref<Node> _ownerTransform;
};

/// What a unit needs of its body. The first component that is missing is logged.
class UnitComponents final : public ComponentBase {
public:
    bool Initialize(Node* owner) override;
    void Terminate() override;
    bool IsValid() const override { return _ownerCharacterCtrlr && _ownerAnimation && _ownerMonoCallback; }

    CharacterController* GetComponentCharCtrlr() const { return _ownerCharacterCtrlr; }
    Animation* GetComponentAnimation() const { return _ownerAnimation; }
    GameActorMono* GetComponentMonoCallback() const { return _ownerMonoCallback; }

private:
    Ref<CharacterController> _ownerCharacterCtrlr;
    Ref<Animation> _ownerAnimation;
    Ref<GameActorMono> _ownerMonoCallback;
};

}  // namespace VOzizevode
