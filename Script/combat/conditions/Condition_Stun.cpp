/*
 * Sets the carrier's stun flag after the common start and clears it after the common end; both
 * return false if the unit is gone.
 */
#include "Script/combat/conditions/Condition_Stun.h"

#include "Script/units/Unit.h"

namespace VOzizevode {

bool Condition_Stun::Activate() {
    return Condition::Activate() && SetStun(true);
}

bool Condition_Stun::Deactivate() {
    return Condition::Deactivate() && SetStun(false);
}

bool Condition_Stun::SetStun(bool stunned) const {
    Unit* unit = Carrier();
    if (unit) unit->SetStun(stunned);
    return unit != nullptr;
}

}  // namespace VOzizevode
