/*
 * Follows the links of a unit's row to its grades, their skills and the animations of both, so
 * that a rule can judge all that the unit uses. AnimationsOf goes through GradesOf and SkillsOf
 * and adds the linked columns of the state row. The pointers returned lead into the tables and are
 * not the caller's to delete.
 */
#include "Tests/content/UnitLinks.h"

#include <algorithm>

#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/Column.h"
#include "Script/units/UnitDefine.h"

namespace VOzizevode {

std::string TemplateOf(const UnitBaseTable& unit, bool isAnim) {
    return UnitDefine::GetUnitObjectPath(unit.m_nCharacterType,
                                         isAnim ? unit.m_szAniResourceName : unit.m_szResourceName, isAnim);
}

std::vector<const UnitGradeTable*> GradesOf(const UnitBaseTable& unit) {
    std::vector<const UnitGradeTable*> grades;
    for (const int id : unit.m_nGradeIndex) {
        const auto* grade = JTableHelper::GetUnitGradeTable(id);
        // Several slots may name one grade; it is listed once, so that its faults are not
        // repeated.
        if (grade && !std::ranges::count(grades, grade)) grades.push_back(grade);
    }
    return grades;
}

std::vector<const SkillTable*> SkillsOf(const UnitGradeTable& grade) {
    std::vector<const SkillTable*> skills;
    for (const int id : grade.m_nSkillTableIdx) {
        if (const auto* skill = JTableHelper::GetSkillTable(id)) skills.push_back(skill);
    }
    return skills;
}

// The ids are not looked up here: 0 and ids without a row can be among them, so callers must test
// what they find.
std::set<int> AnimationsOf(const UnitBaseTable& unit) {
    std::set<int> ids;
    if (const auto* states = JTableHelper::GetUnitStateTable(unit.m_nStateTableidx)) {
        UnitStateTable copy = *states;
        for (const Column& column : copy.Columns()) {
            // A column without links holds no ids of other rows, such as the row's own index, and
            // is passed over.
            for (std::size_t slot = 0; slot < column.Size() && !column.Links().empty(); ++slot) {
                ids.insert(static_cast<int>(column.Number(slot)));
            }
        }
    }
    for (const auto* grade : GradesOf(unit)) {
        for (const auto* skill : SkillsOf(*grade)) ids.insert({skill->m_nAniStartName, skill->m_nAniEndName});
    }
    return ids;
}

bool Fights(const UnitBaseTable& unit) {
    // A fraction is not sight: 0.5 makes a building, 1 a fighter.
    return unit.m_fSight >= 1;
}

bool HasEvent(int animationId, std::string_view event) {
    const auto* animation = JTableHelper::GetAnimationTable(animationId);
    return animation &&
           std::ranges::any_of(animation->m_szTextEventKey, [event](const auto& key) { return key == event; });
}

}  // namespace VOzizevode
