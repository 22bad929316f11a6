#include "Script/units/UnitDefine.h"

#include "Engine/core/Log.h"
#include "Script/framework/Prelude.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode::UnitDefine {

ActionID GetActionEnumValue(int iNum) {
    using enum ActionID;
    switch (static_cast<ActionNumber>(iNum)) {
        case ActionNumber::idle: return ACTION_IDLE;
        case ActionNumber::move: return ACTION_MOVE;
        case ActionNumber::attack: return ACTION_ATTACK;
        case ActionNumber::die: return ACTION_DIE;
        case ActionNumber::hit: return ACTION_HIT;
        case ActionNumber::appear: return ACTION_APPEAR;
        case ActionNumber::rush: return ACTION_RUSH;
        case ActionNumber::rushAttack: return ACTION_RUSH_ATTACK;
        case ActionNumber::recall: return ACTION_RECALL;
        case ActionNumber::recall_end: return ACTION_RECALL_END;
        case ActionNumber::stun: return ACTION_STUN;
        case ActionNumber::skill1: return ACTION_SKILL1;
        case ActionNumber::skill2: return ACTION_SKILL2;
        case ActionNumber::shake: return ACTION_SHAKE;
    }
    return ACTION_NONE;
}

const AnimationTable* AnimationTableFromUnitState(int idx) {
    const AnimationTable* row = JTableHelper::GetAnimationTable(idx);
    if (!row) Log::Error("UnitDefine - AnimationTableFromUnitState - AnimationTable is null!!");
    return row;
}

std::string_view AnimationIDFromUnitState(int idx) {
    if (const AnimationTable* row = JTableHelper::GetAnimationTable(idx)) return row->m_szAnimID;
    Log::Error("UnitDefine - AnimationIDFromUnitState - AnimationTable is null!!");
    return {};
}

std::string GetUnitObjectPath(CHARACTER_TYPE type, std::string_view tablePath, bool isAnim) {
    const bool isPlayers = type == CHARACTER_TYPE::PLAYER || type == CHARACTER_TYPE::NEXUS;
    const char* folder = isPlayers ? "Player" : type == CHARACTER_TYPE::NPC ? "Npc" : "Varur";
    return fmt::format("Prefabs/{}{}/{}", isAnim ? "Animation/" : "", folder, tablePath);
}

}  // namespace VOzizevode::UnitDefine
