// A stun by lightning. It has a row of its own, so its chance, length and looks differ.
#pragma once

#include "Script/combat/conditions/Condition_Stun.h"

namespace VOzizevode {

class Condition_Shock final : public Condition_Stun {};

}  // namespace VOzizevode
