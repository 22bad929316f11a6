// The fixed description of a skill, taken from its SkillTable row.
#pragma once

#include <array>
#include <string>

#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

struct SkillInfo {
    SKILL_USING_TYPE usingType{};
    SKILL_AP_TYPE apType{};
    SKILL_TYPE skillType{};
    SKILL_TARGET_TYPE targetType{};
    SKILL_CONDITION_TYPE condition{};
    SKILL_MOVE_TYPE moveType{};
    int priority = 0;  ///< Of the skills that are possible, the AI takes the lowest.
    int soundID = 0;
    std::array<std::string, 2> lstAniName;  ///< The start clip and the end clip; empty where there is none.
    std::array<std::string, 1> lstEffects;
};

}  // namespace VOzizevode
