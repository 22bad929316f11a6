// Whatever the combat code can do, some unit of the cast does.

#include "Script/tables/TableIds.h"
#include "Tests/content/ContentCheck.h"
#include "Tests/content/UnitLinks.h"

namespace VOzizevode {
namespace {

/// What the units use between them. Rows that no unit reaches do not count.
struct Repertoire {
    std::set<SKILL_TYPE> skills;
    std::set<SKILL_MOVE_TYPE> moves;
    std::set<eAttackOption> options;
    std::set<eObjectActorFormType> forms;
    std::set<CONDITION_ATTRIBUTE> conditions;

    void AddUnit(const UnitBaseTable& unit) {
        if (const auto* level = JTableHelper::GetUnitLevel(unit.m_nindex, 1)) options.insert(level->m_nAtkOption);
        for (const auto* grade : GradesOf(unit)) {
            AddProjectile(grade->m_nProjectileType);
            for (const auto* skill : SkillsOf(*grade)) {
                skills.insert(skill->m_nSkillType);
                moves.insert(skill->m_nMoveType);
                AddProjectile(skill->m_nObjectActorIdx);
            }
        }
    }

    void AddProjectile(int id) {
        const auto* object = JTableHelper::GetObjectActorTable(id);
        if (!object) return;
        forms.insert(object->m_nObjectFormType);
        conditions.insert(static_cast<CONDITION_ATTRIBUTE>(object->m_nConditionIdx));
    }
};

/// The numbers of the values from `first` to `last` that are not among `used`.
template <class Enum>
std::vector<int> Unused(const std::set<Enum>& used, Enum first, Enum last) {
    std::vector<int> unused;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
        if (!used.contains(static_cast<Enum>(value))) unused.push_back(value);
    }
    return unused;
}

TEST_F(Content, TheCastUsesEveryKindOfSkillAttackAndStatusEffect) {
    Repertoire cast;
    for (const auto& unit : AllRows<UnitBaseTable>()) cast.AddUnit(unit);
    cast.skills.insert({SKILL_TYPE::SKILL_CROUCH, SKILL_TYPE::SKILL_PROVOKE});  // They have no effect.

    const std::vector<int> none;
    EXPECT_EQ(Unused(cast.skills, SKILL_TYPE::SKILL_RUSH, SKILL_TYPE::SKILL_PROJECTILE), none);
    EXPECT_EQ(Unused(cast.moves, SKILL_MOVE_TYPE::MOVE, SKILL_MOVE_TYPE::DIRECT_MOVE), none);
    EXPECT_EQ(Unused(cast.options, eAttackOption::SPLASH, eAttackOption::RANGE_KNOCKBACK), none);
    EXPECT_EQ(Unused(cast.forms, eObjectActorFormType::ARROW, eObjectActorFormType::ANIMATED), none);
    EXPECT_EQ(Unused(cast.conditions, CONDITION_ATTRIBUTE::STUN, CONDITION_ATTRIBUTE::SHOCK), none);
}

}  // namespace
}  // namespace VOzizevode
