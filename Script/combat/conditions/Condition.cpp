/*
 * Starts a status effect from its table row, ages it and takes it back. Initialize calls the
 * virtual Activate and Update the virtual Deactivate, so a subclass hooks in there. The carrier is
 * looked up by id each time instead of being held, and the steps on the unit are skipped once it
 * is gone.
 */
#include "Script/combat/conditions/Condition.h"

#include "Engine/core/Time.h"
#include "Script/combat/BattleMgr.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

bool Condition::Initialize(int unitId, int conditionId) {
    unitID = unitId;
    conditionID = conditionId;
    const ConditionTable* row = JTableHelper::GetConditionTable(conditionID);
    // With a rate of 3,000 the rolls 0 to 2,999 take hold; with 0 none does.
    if (!row || BattleMgr::RollChance() >= row->m_nRate) return false;

    dic_Attribute = {
        {SKILL_ATTRIBUTE::ATTACK_MOTION_SEC, row->m_fAtkMotionSec},
        {SKILL_ATTRIBUTE::ATK_DELAY_UP, row->m_fAtkSpeedUp},
        {SKILL_ATTRIBUTE::MOVE_SPEED_DOWN, static_cast<double>(row->m_nMoveSpeedDown)},
    };
    tickTime = row->m_fTicSec;
    duration = static_cast<float>(row->m_nDurationSec);
    maskName = row->m_szShaderColor;
    fxName = row->m_szEffectName;
    m_soundID = row->m_nSoundTableIdx;
    isAlive = true;
    // Comes after the copies, since Activate reads the mask, effect and sound set above.
    Activate();
    return true;
}

bool Condition::Update() {
    if (pause) return false;
    startTime += Time::Delta();
    // The time may equal the duration; the effect ends on the first update past it.
    if (startTime <= duration) return true;
    Deactivate();
    return false;
}

bool Condition::Activate() {
    pause = false;
    if (Unit* unit = Carrier()) {
        ApplyStatus(*unit);
        fxObj = EffectMgr::Instance().LoadEffect(EFFECT_RENDERQUEUETYPE::TOP, fxName, unit->RootTransform(), false, 0,
                                                 EffectLoopType::LOOP);
    }
    m_sound.Play(m_soundID);
    return true;
}

bool Condition::Deactivate() {
    pause = true;
    isAlive = false;
    if (Unit* unit = Carrier()) ReleaseStatus(*unit);
    EffectMgr::Instance().Release(std::exchange(fxObj, nullptr));
    m_sound.Stop();
    return true;
}

void Condition::ResetLifeTime() {
    startTime = 0;
    // Both clocks go back together. If the last tick stayed at 4 s with a tick time of 1 s, a
    // refreshed burn would do nothing until its clock had passed 5 s again.
    startTickTime = 0;
}

Unit* Condition::Carrier() const {
    return PlayerMgr::Instance().GetPlayer(unitID);
}

void Condition::ApplyStatus(Unit& unit) const {
    ChangeStats(unit, true);
    unit.PushShaderMask(conditionID, maskName);
}

void Condition::ReleaseStatus(Unit& unit) const {
    ChangeStats(unit, false);
    unit.PopShaderMask(conditionID, maskName);
}

void Condition::ChangeStats(Unit& unit, bool add) const {
    for (const Skill_Attribute& attribute : dic_Attribute) {
        // Zero values are skipped when adding and when removing alike, so the two passes touch the
        // same stats.
        if (attribute.value != 0)
            unit.GetUnitInfo().SetSkillAttribute(attribute, eStatusType::CONDITION, add, conditionID);
    }
}

}  // namespace VOzizevode
