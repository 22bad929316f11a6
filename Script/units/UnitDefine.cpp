/*
 * Turns action ids into text, plain numbers into action ids, and unit data into animation rows and
 * prefab paths. The functions keep no state and do not call one another, so each works alone and
 * in any order. The two row lookups go through JTableHelper and log an error when the row is
 * missing, while the two enum conversions fall back without logging.
 */
#include "Script/units/UnitDefine.h"

#include "Engine/core/Log.h"
#include "Script/framework/Prelude.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode::UnitDefine {

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// that has no name here.
std::string ActionName(ActionID id) {
    using enum ActionID;
    switch (id) {
        case ACTION_NONE: return "ACTION_NONE";
        case ACTION_IDLE: return "ACTION_IDLE";
        case ACTION_MOVE: return "ACTION_MOVE";
        case ACTION_RANDOM_MOVE: return "ACTION_RANDOM_MOVE";
        case ACTION_ATTACK: return "ACTION_ATTACK";
        case ACTION_DIE: return "ACTION_DIE";
        case ACTION_HIT: return "ACTION_HIT";
        case ACTION_APPEAR: return "ACTION_APPEAR";
        case ACTION_RUSH: return "ACTION_RUSH";
        case ACTION_RUSH_ATTACK: return "ACTION_RUSH_ATTACK";
        case ACTION_RECALL: return "ACTION_RECALL";
        case ACTION_RECALL_END: return "ACTION_RECALL_END";
        case ACTION_STUN: return "ACTION_STUN";
        case ACTION_SKILL1: return "ACTION_SKILL1";
        case ACTION_SKILL2: return "ACTION_SKILL2";
        case ACTION_SKILL_BERSERKER: return "ACTION_SKILL_BERSERKER";
        case ACTION_SKILL_STRIK: return "ACTION_SKILL_STRIK";
        case ACTION_SKILL_SELFBOMB: return "ACTION_SKILL_SELFBOMB";
        case ACTION_SKILL_BLITZ: return "ACTION_SKILL_BLITZ";
        case ACTION_SKILL_TRANSFORM: return "ACTION_SKILL_TRANSFORM";
        case ACTION_SKILL_CROUCH: return "ACTION_SKILL_CROUCH";
        case ACTION_SKILL_PROVOKE: return "ACTION_SKILL_PROVOKE";
        case ACTION_SKILL_ONEMOTION_ATTACK: return "ACTION_SKILL_ONEMOTION_ATTACK";
        case ACTION_SKILL_STURN: return "ACTION_SKILL_STURN";
        case ACTION_SKILL_SLOW: return "ACTION_SKILL_SLOW";
        case ACTION_SKILL_JUMPATTACK: return "ACTION_SKILL_JUMPATTACK";
        case ACTION_SKILL_SHIELD: return "ACTION_SKILL_SHIELD";
        case ACTION_SKILL_WHEELWIND: return "ACTION_SKILL_WHEELWIND";
        case ACTION_SKILL_REVIVAL: return "ACTION_SKILL_REVIVAL";
        case ACTION_SKILL_CONTINUOUS: return "ACTION_SKILL_CONTINUOUS";
        case ACTION_SKILL_READY: return "ACTION_SKILL_READY";
        case ACTION_SKILL_EXCUTE: return "ACTION_SKILL_EXCUTE";
        case ACTION_SKILL_BREATH: return "ACTION_SKILL_BREATH";
        case ACTION_SKILL_BUFF: return "ACTION_SKILL_BUFF";
        case ACTION_SHAKE: return "ACTION_SHAKE";
        case ACTION_MAX: return "ACTION_MAX";
    }
    // Reached only by a value that matches no case: 255, if it has no name, gives "0xff".
    return fmt::format("{:#x}", ToInt(id));
}

// The cast checks nothing, so a number that is no ActionNumber simply matches no case and drops
// out of the switch. ACTION_RANDOM_MOVE, ACTION_MAX and the ids that start with ACTION_SKILL_
// cannot come out of here, as no case yields them.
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

// The view owns no text, so it must not be kept longer than the row's string lives.
std::string_view AnimationIDFromUnitState(int idx) {
    if (const AnimationTable* row = JTableHelper::GetAnimationTable(idx)) return row->m_szAnimID;
    Log::Error("UnitDefine - AnimationIDFromUnitState - AnimationTable is null!!");
    // A row whose name is empty gives an equal result, so only the log tells the two apart. The
    // data() of this view is null, which matters to code that expects a C string.
    return {};
}

std::string GetUnitObjectPath(CHARACTER_TYPE type, std::string_view tablePath, bool isAnim) {
    // NEXUS shares the Player folder. A type that is neither of these two nor NPC lands in Varur,
    // and so would a newly added one.
    const bool isPlayers = type == CHARACTER_TYPE::PLAYER || type == CHARACTER_TYPE::NEXUS;
    const char* folder = isPlayers ? "Player" : type == CHARACTER_TYPE::NPC ? "Npc" : "Varur";
    // For an NPC with the table path "a/b" this gives "Prefabs/Animation/Npc/a/b" with isAnim and
    // "Prefabs/Npc/a/b" without.
    return fmt::format("Prefabs/{}{}/{}", isAnim ? "Animation/" : "", folder, tablePath);
}

}  // namespace VOzizevode::UnitDefine
