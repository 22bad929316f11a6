/*
 * Puts a unit under an AI and takes it off the field once an optional life time is over.
 * Initialize sets up the AI, the skills and the clock; OnUpdate then processes the unit, lets it
 * think unless it is a building, and checks the clock. Stuns and hits are passed on to the AI, if
 * there is one.
 */
#include "Script/units/kinds/Star.h"

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Script/combat/skills/Skill.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/ai/AIProc.h"

namespace VOzizevode {

Star::Star() = default;
Star::~Star() = default;

bool Star::Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) {
    if (!Unit::Initialize(parent, idx, teamType, level, upgradeLevel)) return false;
    m_ai = std::make_unique<AIProc>(*this);
    SkillSetting();
    // The optional itself marks a running life time, so even a start time of 0 counts.
    if (GetUnitInfo().m_fAutoTerminatorTime != UnitGradeTable::kNoLifeTime) m_fCreateTime = Time::Now();
    // A unit with SIGHT 0 counts as a building: OnUpdate skips Think for it.
    isBuilding = GetStatus().GetStat_Int(eStatusType::DEFAULT, eStatAttr::SIGHT) == 0;
    return true;
}

void Star::SkillSetting() {
    CreateSkills({SKILL_TYPE::SKILL_BERSERKER, SKILL_TYPE::SKILL_TYPE_ADD_DAMAGE, SKILL_TYPE::SKILL_TRANSFORM});
}

void Star::Terminate() {
    for (const int key : m_skillIndex) {
        Skill* skill = InGameMgr::Instance().SkillMgr().GetSkill(key);
        if (skill && skill->GetAPType() == SKILL_AP_TYPE::PASSIVE) skill->ReleaseStatus();
    }
    Unit::Terminate();
}

void Star::OnUpdate() {
    UpdateProc();
    if (!isBuilding) Think();
    UpdateCondition();
    if (m_fCreateTime) AutoDie();
}

void Star::Think() {
    if (m_ai && !IsLeaving()) m_ai->Update();
    attackDelay += Time::Delta();
}

/// It leaves without dying: no drop, and no kill.
void Star::AutoDie() {
    // With a start at 10 and a life time of 5, the unit still stands at 15 and leaves in the first
    // update after that.
    if (Time::Now() - *m_fCreateTime <= GetUnitInfo().m_fAutoTerminatorTime) return;
    // The removal below is delayed, so more updates may come; an empty clock keeps them from
    // running this again.
    m_fCreateTime.reset();
    Die();
    InGameMgr::Instance().SkillMgr().RemoveBuildingSkill(ID());
    PlayerMgr::Instance().RemoveStar(ID(), PlayerMgr::kRemovalDelay);
}

void Star::CalcVelocity() {
    if (!knockBack) SetMoveSpeed(0);
}

void Star::SetStun(bool isStun) {
    if (CanBeStunned()) ChangeAI(isStun ? Behavior::STUN : Behavior::IDLE, ID());
}

void Star::ChangeAI(Behavior behavior, const std::any& obj) {
    if (m_ai) m_ai->ChangeAI(behavior, obj);
}

void Star::AIResetIdle() {
    if (m_ai) m_ai->ResetIdle();
}

void Star::ReactToHit(const DamageInfo& damage) {
    // A hit does not reach the AI while a skill slot is in use or the unit is invincible.
    if (m_ai && currentSkillIndex == kNoSkill && !GetInvincibility()) m_ai->SetHit(damage);
}

void Star::ApplyBlitz() {
    m_blitzReleased = false;
    EnableShaderMask(kBlitzMask);
    Log::Warning("Apply Blitz");
}

void Star::ReleaseBlitz() {
    if (std::exchange(m_blitzReleased, true)) return;
    DisableShaderMask(kBlitzMask);
    EnableShaderMask(GetLastShaderMaskAniName());
    Log::Warning("Release Blitz");
}

}  // namespace VOzizevode
