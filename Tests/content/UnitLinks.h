// What a unit's row leads to, for the rules that judge a unit as a whole. Broken links are left out.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Script/tables/rows/AllTables.h"

namespace VOzizevode {

/// The path of its body's template, or of the one that carries its clips.
std::string TemplateOf(const UnitBaseTable& unit, bool isAnim);
std::vector<const UnitGradeTable*> GradesOf(const UnitBaseTable& unit);
std::vector<const SkillTable*> SkillsOf(const UnitGradeTable& grade);
/// The AnimationTable ids of its states, and of its skills at every grade.
std::set<int> AnimationsOf(const UnitBaseTable& unit);

/// Whether it picks targets and attacks. Without sight a unit is a building.
bool Fights(const UnitBaseTable& unit);
/// False for a missing row.
bool HasEvent(int animationId, std::string_view event);

}  // namespace VOzizevode
