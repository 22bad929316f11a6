// Holds the unit in its stun action.
#pragma once

#include "Script/combat/conditions/Condition.h"

namespace VOzizevode {

class Condition_Stun : public Condition {
public:
    bool Activate() override;
    bool Deactivate() override;

private:
    bool SetStun(bool stunned) const;
};

}  // namespace VOzizevode
