/*
 * Brings the speed of the playing clip in line with the unit's stats when the slow begins and when
 * it ends.
 */
#include "Script/combat/conditions/Condition_Slow.h"

#include "Script/units/Unit.h"

namespace VOzizevode {

bool Condition_Slow::Activate() {
    Condition::Activate();
    if (const Unit* unit = Carrier()) m_slowedClip = unit->GetAnimIDFromActionID(true);
    MatchClipSpeed();
    return true;
}

bool Condition_Slow::Deactivate() {
    Condition::Deactivate();
    // The base class has taken the slow out of the stats by now, so the match below reads the
    // restored speed.
    if (Unit* unit = Carrier()) unit->SetAnimationSpeed(m_slowedClip, 1);
    MatchClipSpeed();
    return true;
}

void Condition_Slow::MatchClipSpeed() const {
    Unit* unit = Carrier();
    if (!unit) return;
    unit->SetAnimationSpeed(unit->GetAnimIDFromActionID(true), unit->Speed(eStatAttr::ATK_MOTION_SPEED));
}

}  // namespace VOzizevode
