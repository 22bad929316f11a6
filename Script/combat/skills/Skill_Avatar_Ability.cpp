#include "Script/combat/skills/Skill_Avatar_Ability.h"

#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/messages/EventMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

void DropShieldEffect(const Unit& avatar) {
    EventMgr::Instance().SendMsg(avatar.ID(), avatar.ID(), Msg_Type::UNIT_AVATAR_ABILITY_REMOVE_SHIELD, true);
}

}  // namespace
namespace {

/// Beyond the levels that the row fills, its last value holds.
float LevelValue(const CharacterGrowTable& grow, int level) {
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

    lstAbility.push_back({
        .abilityType = row->AvatarAbility(),
        .skillValue = row->m_nCount > 0 ? static_cast<float>(row->m_nCount) : LevelValue(*grow, skillLevel),
        .referenceID = row->m_nUnitBaseIdx,
        .excute = GetExcuter(row->AvatarAbility()),
    });
    coolTime = static_cast<float>(row->m_nCoolTime);
    duration = row->m_fDurationSec;
    effectName = row->m_szEffectName;
}

void Skill_Avatar_Ability::Destroy() {
    Skill::Destroy();
    lstAbility.clear();
}

void Skill_Avatar_Ability::ApplyStatus() {
    for (const Avatar_Ability& ability : lstAbility) {
        if (ability.excute) ability.excute(ability);
    }
    UpdateUnitStatus(true);
    if (CheckAbility(SKILL_AVATAR_ABILITY::SHIELD)) AddShield();
}

void Skill_Avatar_Ability::ReleaseStatus() {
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
    if (!JTableHelper::GetUnitBaseTable(info.referenceID)) {
        return Log::Warning("The avatar cannot become unit {}, which has no row", info.referenceID);
    }

    const Vec3 position = avatar->GetPosition();
    const UnitStatusController before = avatar->GetStatus();
    const int shield = before.GetStat_Int(CURRENT, eStatAttr::SHILED_HP);
    if (shield > 0) DropShieldEffect(*avatar);
    if (!avatar->Initialize(players.RootTransform(), info.referenceID, eTeamType::PLAYER, 1, 0)) return;

    // What abilities and bargains have done to the maximum health is carried over too.
    UnitStatusController& stats = avatar->GetStatus();
    const int gainedMaxHp =
        before.GetStat_Int(CURRENT, eStatAttr::MAX_HP) - before.GetStat_Int(DEFAULT, eStatAttr::MAX_HP);
    stats.AddStat(CURRENT, eStatAttr::MAX_HP, gainedMaxHp, 0);
    for (const eStatAttr spent : {eStatAttr::HP, eStatAttr::SHILED_HP, eStatAttr::AUTO_REVIVAL_COUNT}) {
        stats.SetStat(CURRENT, spent, before.GetStat_Int(CURRENT, spent), 0);
    }
    // The new body came with the shield that the player has bought, which may be used up.
    if (shield <= 0 && avatar->GetStatus().GetStat_Int(DEFAULT, eStatAttr::SHILED_HP) > 0) DropShieldEffect(*avatar);
    avatar->SetPosition(position);
    CameraMgr::Instance().SetActiveCamera(eCameraType::GAME, avatar);
}

}  // namespace VOzizevode
