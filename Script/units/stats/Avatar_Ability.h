// One effect of an ability that the avatar has gained during a run.
#pragma once

#include <functional>

#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

struct Avatar_Ability {
    using AbilityExcute = std::function<void(const Avatar_Ability&)>;

    SKILL_AVATAR_ABILITY abilityType = SKILL_AVATAR_ABILITY::NONE;
    float skillValue = 0;    ///< at the ability's level
    int referenceID = 0;     ///< the UnitBaseTable id of the body that CHANGE_MOTION gives
    AbilityExcute excute{};  ///< runs when the ability is applied; set for CHANGE_MOTION only
};

}  // namespace VOzizevode
