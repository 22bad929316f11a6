/*
 * Adds a damage clock to the common life time; the unit is sent its own burn damage as a message.
 */
#include "Script/combat/conditions/Condition_DotFire.h"

#include "Script/framework/messages/EventMgr.h"
#include "Script/player/records/DamageInfo.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"

namespace VOzizevode {

bool Condition_DotFire::Initialize(int unitId, int conditionId) {
    if (!Condition::Initialize(unitId, conditionId)) return false;
    // The base class has found this row already, so the pointer is not null here.
    tickDamage = static_cast<float>(JTableHelper::GetConditionTable(conditionId)->m_nFireDotDamage);
    if (tickTime <= 0) Log::Warning("Condition {} has no tick time, and deals no damage", conditionId);
    return true;
}

bool Condition_DotFire::Update() {
    if (!Condition::Update()) return false;
    // The due time moves on by one tick and not to the present, so lateness does not add up: with
    // 0.5 s, an update at 0.52 s ticks and the next is due after 1.0 s. One update deals one tick
    // at most.
    if (tickTime > 0 && startTime > startTickTime + tickTime) {
        startTickTime += tickTime;
        TickEvent();
    }
    return true;
}

void Condition_DotFire::TickEvent() const {
    EventMgr::Instance().SendMsg(unitID, unitID, Msg_Type::UNIT_DOT_HIT, DamageInfo{eDamageType::DOT_FIRE, tickDamage});
}

}  // namespace VOzizevode
