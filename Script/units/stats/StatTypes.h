// The vocabulary of a unit's numbers: what is measured, and where a share of it comes from.
#pragma once

namespace VOzizevode {

enum class eStatAttr {
    ATK,
    DEF,
    HP,
    MAX_HP,
    MOVE_SPEED,
    CRI,        ///< extra damage of a critical hit, in parts of 10,000
    CRICHANCE,  ///< in parts of 10,000
    AVOID,      ///< in parts of 10,000
    SHILED_HP,
    SHILED_MAX_HP,
    ATK_DELAY,         ///< seconds between two attacks
    ATK_MOTION_SPEED,  ///< playback speed of the attack clip
    START_MANA,
    CHARGE_MANA,
    AUTO_MANA,
    SIGHT,
    ATK_OPTION_RANGE,
    ATK_OPTION_DISTANCE,
    AUTO_REVIVAL_COUNT,
    RANGE,
    SUMMON_ATTACK_POWER,
    SUMMON_ATTACK_DISTANCE,
    SUMMON_ATTACK_RANGE,
    AVATAR_DETECT_SIGHT,
    MAX,
};

enum class eStatusType {
    DEFAULT,  ///< the values from the tables; no part of the effective value
    CURRENT,  ///< starts as a copy of DEFAULT; health and shield change here
    DIRECT,
    SKILL,
    ABILITY,
    CONDITION,
    MAX,
};

enum class eStatusApplyType {
    DEFAULT,    ///< every share counts
    LAST_ONLY,  ///< of the skills only the latest counts, and likewise of the status effects
};

}  // namespace VOzizevode
