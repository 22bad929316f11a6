// Chases the record's defender through everything else. It deals no damage itself: on arrival its skill acts.
#pragma once

#include "Script/combat/projectiles/ObjectActor.h"

namespace VOzizevode {

class TraceObject final : public ObjectActor {
public:
    void SetInfo(BattleInfoPtr info) override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void SkillAttack() const;

    Ref<Unit> traceTarget;
};

}  // namespace VOzizevode
