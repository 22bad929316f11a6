// The rules of the unit tables.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

std::string FolderOf(const UnitBaseTable& unit) {
    switch (unit.m_nCharacterType) {
        case CHARACTER_TYPE::PLAYER:
        case CHARACTER_TYPE::NEXUS: return "Player/";
        case CHARACTER_TYPE::NPC: return "Npc/";
        default: return "Varur/";
    }
}

TEST_F(Content, UnitsHaveTheirAssets) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        check.ExpectTemplate(unit, "ResourceName", "Prefabs/" + FolderOf(unit), unit.m_szResourceName);
        check.ExpectTemplate(unit, "AniResourceName", "Prefabs/Animation/" + FolderOf(unit), unit.m_szAniResourceName);
        check.ExpectSprite(unit, "IconResourceName", unit.m_szIconResourceName);
    }
}

TEST_F(Content, AbilitiesHaveTheirIcons) {
    for (const auto& ability : AllRows<CharacterGrowTable>()) {
        check.ExpectSprite(ability, "IconName", ability.m_szIconName);
    }
}

}  // namespace
}  // namespace VOzizevode
