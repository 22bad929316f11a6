#include "Script/combat/conditions/Condition_Slow.h"

#include "Script/units/Unit.h"

namespace VOzizevode {

bool Condition_Slow::Activate() {
    Condition::Activate();
    MatchClipSpeed();
    return true;
}

bool Condition_Slow::Deactivate() {
    Condition::Deactivate();
    MatchClipSpeed();
    return true;
}

void Condition_Slow::MatchClipSpeed() const {
    Unit* unit = Carrier();
    if (!unit) return;
    unit->SetAnimationSpeed(unit->GetAnimIDFromActionID(true), unit->Speed(eStatAttr::ATK_MOTION_SPEED));
}

}  // namespace VOzizevode
