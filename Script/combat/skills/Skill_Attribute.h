// One number of a skill or of a status effect.
#pragma once

namespace VOzizevode {

enum class SKILL_ATTRIBUTE {
    DURATION_TIME,
    DEFAULT_DAMAGE,
    SPLASH_RANGE,
    KNOCKBACK_DISTANCE,
    USING_TYPE,
    TARGET_COUNT,
    TARGET_GROUP,
    CRITICAL,
    CRITICAL_DAMAGE,
    ATTACK_RANGE,
    HP_UP,
    CONDITION_HP,
    HEAL_PERCENT,
    ATTACK_MOTION_SEC,
    ATK_DELAY_UP,
    ATK_DELAY_DOWN,
    MOVE_SPEED_UP,
    MOVE_SPEED_DOWN,
    SKILL_RANGE,
    MIN_ATK,
    MAX_ATK,
    ARRIVAL_SEC,
    ATK_TIC_SEC,
    COUNT,
    UNIT_BASE_ID,
    REVIVAL,
    SHIELD,
    PROJECTILE_TYPE,
    PROJECTILE_ID,
    DELAY,
};

/// Shares and chances are in parts of 10,000.
struct Skill_Attribute {
    Skill_Attribute(SKILL_ATTRIBUTE attributeType, double attributeValue)
        : type(attributeType), value(attributeValue) {}

    int GetIntValue() const { return static_cast<int>(value); }
    float GetFloatValue() const { return static_cast<float>(value); }

    SKILL_ATTRIBUTE type;
    double value;
};

}  // namespace VOzizevode
