/*
 * Keeps a timed effect on its carrier. Initialize applies it at once, Update sends a heal's ticks
 * while the base class counts the duration, and ReleaseStatus takes back what ApplyStatus put on.
 */
#include "Script/combat/skills/Skill_Buff.h"

#include "Engine/core/Time.h"
#include "Script/framework/messages/Telegram.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

using enum SKILL_TYPE;

namespace {
constexpr float kTickInterval = 1;
}

bool Skill_Buff::Initialize(int unitId, int skillId, int level) {
    const SkillTable* row = LoadRow(unitId, skillId, level);
    if (!row) return false;
    // Must be set before ApplyStatus, which pushes the mask under this name.
    maskName = row->m_szShaderColor;
    ApplyStatus();
    return true;
}

bool Skill_Buff::Update() {
    buffTime += Time::Delta();
    // The rest is dropped at a tick: with frames of 0.4 seconds, ticks come every 1.2 seconds.
    if (buffTime > kTickInterval) {
        UpdateDot();
        buffTime = 0;
    }
    return Skill::Update();
}

void Skill_Buff::UpdateDot() const {
    if (GetSkillType() != SKILL_HEAL) return;
    Tell(Msg_Type::UNIT_SKILL_DOT_HEAL, GetSkillAttribute_Float(SKILL_ATTRIBUTE::HEAL_PERCENT));
}

void Skill_Buff::ApplyStatus() {
    Unit* carrier = Owner();
    if (!carrier) return;
    // A transformation is done by message alone, without attributes or a mask, so ReleaseStatus
    // branches the same way.
    if (GetSkillType() == SKILL_TARGET_TRANSFORM) return Tell(Msg_Type::UNIT_SKILL_TRANSFORM, Ref<Skill>(this));
    PushAttributes(*carrier);
    carrier->PushShaderMask(skillID, maskName);
}

void Skill_Buff::ReleaseStatus() {
    Unit* carrier = Owner();
    if (!carrier) return;
    if (GetSkillType() == SKILL_TARGET_TRANSFORM)
        return Tell(Msg_Type::UNIT_SKILL_TRANSFORM_RECOVERY, Ref<Skill>(this));
    carrier->PopShaderMask(skillID, maskName);
    if (GetSkillType() != SKILL_HEAL) PullAttributes(*carrier);
}

}  // namespace VOzizevode
