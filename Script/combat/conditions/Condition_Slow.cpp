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
    const float speed = unit->GetStatus().GetSumCurStat_Float(eStatAttr::ATK_MOTION_SPEED, eStatusApplyType::LAST_ONLY);
    unit->SetAnimationSpeed(unit->GetAnimIDFromActionID(true), speed);
}

}  // namespace VOzizevode
