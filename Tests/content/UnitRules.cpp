// The rules of the unit tables.

#include <set>

#include "Engine/animation/AnimationClip.h"
#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Engine/scene/TemplateSource.h"
#include "Script/player/UserInfo.h"
#include "Script/units/UnitDefine.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

std::string TemplateOf(const UnitBaseTable& unit, bool isAnim) {
    return UnitDefine::GetUnitObjectPath(unit.m_nCharacterType,
                                         isAnim ? unit.m_szAniResourceName : unit.m_szResourceName, isAnim);
}

/// The AnimationTable ids of a unit's states, and of its skills at every grade.
std::set<int> AnimationsOf(const UnitBaseTable& unit) {
    std::set<int> ids;
    if (const auto* states = JTableHelper::GetUnitStateTable(unit.m_nStateTableidx)) {
        UnitStateTable copy = *states;
        for (const Column& column : copy.Columns()) {
            for (std::size_t slot = 0; slot < column.Size() && !column.Links().empty(); ++slot) {
                ids.insert(static_cast<int>(column.Number(slot)));
            }
        }
    }
    for (const int gradeId : unit.m_nGradeIndex) {
        const auto* grade = JTableHelper::GetUnitGradeTable(gradeId);
        if (!grade) continue;
        for (const int skillId : grade->m_nSkillTableIdx) {
            if (const auto* skill = JTableHelper::GetSkillTable(skillId))
                ids.insert({skill->m_nAniStartName, skill->m_nAniEndName});
        }
    }
    return ids;
}

TEST_F(Content, ANewPlayerHasAnAvatarAndAFullDeck) {
    check.ExpectRow<UnitBaseTable>(kAvatarUnitId);
    const auto* deck =
        JTableHelper::GetDeckTable(JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE)->m_nDefaultDeckIdx);
    ASSERT_TRUE(deck);
    for (const int id : std::span(deck->m_nUnitIdx).first(UserInfo::kDeckSize)) {
        const auto* unit = JTableHelper::GetUnitBaseTable(id);
        check.Expect(unit && unit->m_nCharacterType == CHARACTER_TYPE::VARUR, *deck, "UnitIdx",
                     "must start with five Varur");
    }
}

TEST_F(Content, UnitsHaveTheirAssets) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        check.ExpectTemplate(unit, "ResourceName", "", TemplateOf(unit, false));
        check.ExpectTemplate(unit, "AniResourceName", "", TemplateOf(unit, true));
        check.ExpectSprite(unit, "IconResourceName", unit.m_szIconResourceName);
    }
}

TEST_F(Content, UnitsHaveTheClipsThatTheirRowsName) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (!Resources::Exists(TemplateOf(unit, true), ".json")) continue;
        const auto clips = LoadWithIncludes(TemplateOf(unit, true))["animList"]["clips"].As<ClipSet>();
        for (const int id : AnimationsOf(unit)) {
            const auto* animation = JTableHelper::GetAnimationTable(id);
            if (!animation || clips.Find(animation->m_szAnimID)) continue;
            check.Expect(false, unit, "AniResourceName", "lacks the clip " + animation->m_szAnimID);
        }
    }
}

TEST_F(Content, AbilitiesHaveTheirIcons) {
    for (const auto& ability : AllRows<CharacterGrowTable>()) {
        check.ExpectSprite(ability, "IconName", ability.m_szIconName);
    }
}

}  // namespace
}  // namespace VOzizevode
