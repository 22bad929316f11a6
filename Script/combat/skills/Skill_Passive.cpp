/*
 * Runs the skills that act without being used. Update looks at the owner each frame, and
 * CheckPassive picks the condition and the action by skill type: low health, lost health or a
 * timer. Stat bonuses and the mask go only onto a Star, through ApplyStatus and ReleaseStatus.
 * Transform ends all of the owner's listed skills, this one included.
 */
#include "Script/combat/skills/Skill_Passive.h"

#include "Engine/core/Time.h"
#include "Script/framework/messages/Telegram.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/kinds/Star.h"

namespace VOzizevode {

using enum SKILL_TYPE;

namespace {
constexpr float kManaInterval = 1;
}

bool Skill_Passive::Initialize(int unitId, int skillId, int level) {
    const SkillTable* row = LoadRow(unitId, skillId, level);
    if (!row) return false;
    maskName = row->m_szShaderColor;
    RegisteSkillPassive();
    // Starts the timer here, so the first mana or summon comes one full interval later and not at
    // once.
    SetCoolTime();
    return true;
}

bool Skill_Passive::Update() {
    if (CheckTransformed()) return false;
    CheckPassive();
    return CheckDuration();
}

bool Skill_Passive::CheckDuration() {
    // The order matters: the base class counts the duration only once a rage has been applied, so
    // a waiting rage does not run out.
    return GetSkillType() == SKILL_BERSERKER && m_bApply && Skill::Update();
}

bool Skill_Passive::CheckBlitz() const {
    const Unit* owner = Owner();
    return owner && owner->Health() < owner->MaxHealth();
}

bool Skill_Passive::TransformPossible() {
    const Unit* owner = Owner();
    return owner && CheckHP(*owner) && !owner->IsTransformed();
}

void Skill_Passive::ApplyStatus() {
    Unit* owner = StarOwner();
    if (!owner) return;
    PushAttributes(*owner);
    owner->PushShaderMask(skillID, maskName);
    m_bApply = true;
}

void Skill_Passive::ReleaseStatus() {
    Unit* owner = StarOwner();
    if (!owner) return;
    PullAttributes(*owner, {SKILL_ATTRIBUTE::REVIVAL, SKILL_ATTRIBUTE::HEAL_PERCENT});
    // A skill that has never acted has pushed no mask, so there is none to pop.
    if (m_bApply) owner->PopShaderMask(skillID, maskName);
}

void Skill_Passive::CheckPassive() {
    const Unit* owner = Owner();
    if (!owner || owner->IsDead()) return;

    switch (GetSkillType()) {
        case SKILL_BERSERKER:
            if (!CheckHP(*owner)) return;
            ApplyStatus();
            break;
        case SKILL_BLITZ:
            if (!CheckBlitz()) return;
            Tell(Msg_Type::UNIT_SKILL_RELEASEBLITZ, Ref<Skill>(this));
            break;
        case SKILL_TRANSFORM:
            if (!TransformPossible()) return;
            Transform();
            break;
        case SKILL_ADD_MANA:
            if (!CheckTimer(kManaInterval)) return;
            Tell(Msg_Type::UNIT_SKILL_ADD_MANA, GetSkillAttribute_Int(SKILL_ATTRIBUTE::COUNT));
            break;
        case SKILL_SUMMON:
            if (!CheckTimer(coolTime)) return;
            Tell(Msg_Type::UNIT_SKILL_SUMMON, Ref<Skill>(this));
            break;
        default: return;
    }
    // Reached only when a case has acted; each unmet condition returns before it.
    m_bApply = true;
}

bool Skill_Passive::CheckTimer(float seconds) {
    if (Time::Now() - startCoolTime < seconds) return false;
    SetCoolTime();
    return true;
}

void Skill_Passive::Transform() {
    // TransformPossible must have said yes just before, as it makes sure that there is an owner.
    Unit& owner = *Owner();
    SkillMgr& skills = InGameMgr::Instance().SkillMgr();
    // The other skills end first, so that their bonuses come off the stats that they were put on.
    for (const int key : owner.m_skillIndex) {
        if (skills.GetSkill(key) != this) skills.RemoveSkill(key, true);
    }
    skills.RemoveSkillBuff(unitID);

    Tell(Msg_Type::UNIT_SKILL_TRANSFORM, Ref<Skill>(this));
    ApplyStatus();
    dic_Attribute.clear();  // The new form keeps the bonuses when this skill ends.

    // This pass also removes the transforming skill itself, which the first one spared. Its
    // attributes are already cleared, so its release has none to pull.
    for (const int key : owner.m_skillIndex) skills.RemoveSkill(key, true);
    owner.ResetAllskillIndex();
    owner.GetUnitInfo().lst_skillID.clear();
}

Unit* Skill_Passive::StarOwner() const {
    // The cast gives null both for a missing owner and for one that is not a Star, so callers need
    // a single check.
    return dynamic_cast<Star*>(Owner());
}

}  // namespace VOzizevode
