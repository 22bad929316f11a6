/*
 * Turns one SkillListTable entry into a list of abilities and puts them on the unit that owns the
 * skill. Initialize walks the entry's grow ids, and AddEffect adds an ability for each one whose
 * rows are found. ApplyStatus runs the abilities' own actions, hands the whole list to the unit's
 * status and then announces a shield. ReleaseStatus hands over the same list to take it off, so
 * the list must not change in between.
 */
#include "Script/combat/skills/Skill_Avatar_Ability.h"

#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

/// Beyond the levels that the row fills, its last value holds.
float LevelValue(const CharacterGrowTable& grow, int level) {
    // The level is clamped first, so level 0 reads the first value. A 0 counts as not filled: with
    // 5, 8, 0, 0, level 2 gives 8, while level 3 finds 0 and falls back to the last positive
    // value, again 8.
    const auto& values = grow.m_fLevelValue;
    const float value = values[std::clamp<int>(level, 1, values.size()) - 1];
    if (value != 0) return value;
    const auto last = std::find_if(values.rbegin(), values.rend(), [](float each) { return each > 0; });
    return last == values.rend() ? 0 : *last;
}

}  // namespace

bool Skill_Avatar_Ability::Initialize(int unitId, int skillId, int level) {
    unitID = unitId;
    skillID = skillId;
    skillLevel = level;
    const SkillListTable* row = JTableHelper::GetSkillListTable(skillId);
    if (!row) {
        Log::Warning("Skill.Initialize. Not Found SkillListTable. ID = {}", skillId);
        return false;
    }
    // Zero marks an unused slot. A grow id whose rows are not found is logged and skipped, and the
    // skill still loads with the rest.
    for (const int growID : row->m_nCharacterGrowIdx) {
        if (growID != 0) AddEffect(growID);
    }
    return true;
}

void Skill_Avatar_Ability::AddEffect(int growID) {
    const CharacterGrowTable* grow = JTableHelper::GetCharacterGrowTable(growID);
    if (!grow) return Log::Warning("Skill.Initialize. Not Found CharacterGrowTable. ID = {} ", growID);
    const SkillTable* row = JTableHelper::GetSkillTable(grow->m_nSkillTableIdx);
    if (!row) return Log::Warning("Skill.Initialize. Not Found SkillTable. ID = {} ", grow->m_nSkillTableIdx);

    // A positive count in the skill row wins over the value that depends on the level.
    lstAbility.push_back({
        .abilityType = row->AvatarAbility(),
        .skillValue = row->m_nCount > 0 ? static_cast<float>(row->m_nCount) : LevelValue(*grow, skillLevel),
        .referenceID = row->m_nUnitBaseIdx,
        .excute = GetExcuter(row->AvatarAbility()),
    });
    // The skill has one of each of these, so with several effects the last one loaded sets them.
    coolTime = static_cast<float>(row->m_nCoolTime);
    duration = row->m_fDurationSec;
    effectName = row->m_szEffectName;
}

void Skill_Avatar_Ability::Destroy() {
    Skill::Destroy();
    // ReleaseStatus reads this list: once it is empty, no shield is found and there is nothing to
    // take off.
    lstAbility.clear();
}

void Skill_Avatar_Ability::ApplyStatus() {
    // A change of body comes first, so that the bonuses go onto the unit after it has been set up
    // anew.
    for (const Avatar_Ability& ability : lstAbility) {
        if (ability.excute) ability.excute(ability);
    }
    UpdateUnitStatus(true);
    if (CheckAbility(SKILL_AVATAR_ABILITY::SHIELD)) AddShield();
}

void Skill_Avatar_Ability::ReleaseStatus() {
    // One shield entry keeps the whole list on, stat bonuses included.
    if (!CheckAbility(SKILL_AVATAR_ABILITY::SHIELD)) UpdateUnitStatus(false);
}

bool Skill_Avatar_Ability::CheckAbility(SKILL_AVATAR_ABILITY type) const {
    return std::ranges::count(lstAbility, type, &Avatar_Ability::abilityType) > 0;
}

void Skill_Avatar_Ability::UpdateUnitStatus(bool addStatus) const {
    if (Unit* owner = Owner()) owner->GetUnitInfo().SetSkillStatus(lstAbility, addStatus, skillID);
}

void Skill_Avatar_Ability::AddShield() const {
    const Ref<Unit> owner = Owner();
    if (!owner || !owner->IsAvatar() || effectName.empty()) return;
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_ADD, owner, true);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_DAMAGE, unitID);
    Tell(Msg_Type::UNIT_AVATAR_ABILITY_ADD_SHIELD, effectName);
}

Avatar_Ability::AbilityExcute Skill_Avatar_Ability::GetExcuter(SKILL_AVATAR_ABILITY type) {
    return type == SKILL_AVATAR_ABILITY::CHANGE_MOTION ? ChangeAvatar : nullptr;
}

void Skill_Avatar_Ability::ChangeAvatar(const Avatar_Ability& info) {
    using enum eStatusType;

    PlayerMgr& players = PlayerMgr::Instance();
    MyAvatar* avatar = players.Avatar();
    if (!avatar || avatar->TableID() == info.referenceID) return;
    // Checked before anything is touched, so an unknown id leaves the avatar as it was.
    if (!JTableHelper::GetUnitBaseTable(info.referenceID)) {
        return Log::Warning("The avatar cannot become unit {}, which has no row", info.referenceID);
    }

    const Vec3 position = avatar->GetPosition();
    const int health = avatar->Health();
    // What abilities and bargains have done to the maximum health is carried over too.
    const int gainedMaxHp = avatar->MaxHealth() - avatar->GetStatus().GetStat_Int(DEFAULT, eStatAttr::MAX_HP);
    // The shield itself stays, and the new body shows it anew.
    if (avatar->GetUnitInfo().IsShield()) {
        EventMgr::Instance().SendMsg(avatar->ID(), avatar->ID(), Msg_Type::UNIT_AVATAR_ABILITY_REMOVE_SHIELD, true);
    }
    if (!avatar->Initialize(players.RootTransform(), info.referenceID, eTeamType::PLAYER, 1, 0)) return;

    // With a maximum of 1300 over a default of 1000, the 300 gained go onto the new body's
    // maximum. This comes before the health is set, since that may lie above the new body's
    // default.
    avatar->GetStatus().AddStat(CURRENT, eStatAttr::MAX_HP, gainedMaxHp, 0);
    avatar->SetHealth(health);
    avatar->SetPosition(position);
    CameraMgr::Instance().SetActiveCamera(eCameraType::GAME, avatar);
}

}  // namespace VOzizevode
