// Flies straight and level until it hits someone or leaves the field.
#pragma once

#include "Script/combat/projectiles/ObjectActor.h"

namespace VOzizevode {

class ArrowObject final : public ObjectActor {
public:
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace VOzizevode
