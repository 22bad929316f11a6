// What a unit can be doing. The action is the key of the unit's state and of the clip that it plays.
#pragma once

#include <cstdint>

namespace VOzizevode {

/// The high bits name a family of actions, the low six bits a variant in it.
enum class ActionID : uint32_t {
    ACTION_NONE = 0x1,  ///< a unit with no action counts as dead
    ACTION_IDLE = 0x100,
    ACTION_MOVE = 0x200,
    ACTION_RANDOM_MOVE = 0x201,
    ACTION_ATTACK = 0x300,
    ACTION_DIE = 0x400,
    ACTION_HIT = 0x500,
    ACTION_APPEAR = 0x600,
    ACTION_RUSH = 0x700,
    ACTION_RUSH_ATTACK = 0x800,
    ACTION_RECALL = 0x900,
    ACTION_RECALL_END = 0x901,
    ACTION_STUN = 0x1000,
    ACTION_SKILL1 = 0x1100,
    ACTION_SKILL2 = 0x1101,
    ACTION_SKILL_BERSERKER = 0x1110,
    ACTION_SKILL_STRIK = 0x1120,
    ACTION_SKILL_SELFBOMB = 0x1130,
    ACTION_SKILL_BLITZ = 0x1140,
    ACTION_SKILL_TRANSFORM = 0x1150,
    ACTION_SKILL_CROUCH = 0x1160,
    ACTION_SKILL_PROVOKE = 0x1170,
    ACTION_SKILL_ONEMOTION_ATTACK = 0x1180,
    ACTION_SKILL_STURN = 0x1190,
    ACTION_SKILL_SLOW = 0x1200,
    ACTION_SKILL_JUMPATTACK = 0x1210,
    ACTION_SKILL_SHIELD = 0x1220,
    ACTION_SKILL_WHEELWIND = 0x1230,
    ACTION_SKILL_REVIVAL = 0x1240,
    ACTION_SKILL_CONTINUOUS = 0x1250,
    ACTION_SKILL_READY = 0x1260,
    ACTION_SKILL_EXCUTE = 0x1270,
    ACTION_SKILL_BREATH = 0x1280,
    ACTION_SKILL_BUFF = 0x1300,
    ACTION_SHAKE = 0x1400,
    ACTION_MAX = 0x1401,
};

/// The codes by which design data names actions.
enum class ActionNumber {
    idle = 1,
    move = 101,
    attack = 201,
    die = 301,
    hit = 401,
    appear = 501,
    rush = 601,
    rushAttack = 701,
    recall = 801,
    recall_end = 802,
    stun = 901,
    skill1 = 1001,
    skill2 = 1002,
    shake = 1401,
};

}  // namespace VOzizevode
