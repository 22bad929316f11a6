// Waits unseen above a marked spot, then falls on it: on the one enemy in its way, or else on everyone around.
#pragma once

#include "Script/combat/projectiles/ObjectActor.h"

namespace VOzizevode {

class VerticalObject final : public ObjectActor {
public:
    bool Initialize(Node* parent, int idx, eTeamType teamType) override;
    void UpdateTransform(Vec3 firePos) override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Shows the model and switches the collider on, or the reverse.
    void SetFalling(bool falling);

    float attackTime = 0;
    bool isFire = false;
};

}  // namespace VOzizevode
