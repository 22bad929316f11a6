#pragma once

#include <any>
#include <cstddef>

#include "Script/framework/messages/Param.h"

namespace VOzizevode {

/// What one entity tells another. The log shows these by number.
enum class Msg_Type {
    UNIT_IDLE,
    UNIT_MOVE,
    UNIT_HIT,
    UNIT_STUN,
    UNIT_DIE,
    UNIT_REVIVAL,
    UNIT_SKILL_TRANSFORM,
    UNIT_SKILL_TRANSFORM_RECOVERY,
    UNIT_SKILL_REVIVAL,
    UNIT_SKILL_MOVESETTING,
    UNIT_SKILL_DOT_HEAL,
    UNIT_SKILL_ADD_MANA,
    UNIT_SKILL_RELEASEBLITZ,
    UNIT_SKILL_SUMMON,
    UNIT_SUMMON_SERVANT,
    UNIT_APPLY_CONDITION,
    UNIT_RELEASE_CONDITION,
    UNIT_DOT_HIT,
    UNIT_AVATAR_ABILITY_ADD_SHIELD,
    UNIT_AVATAR_ABILITY_REMOVE_SHIELD,
    SERVANT_IDLE,
    SERVANT_MOVE,
    SERVANT_ATTACK,
    SERVANT_HIT,
    SERVANT_DIE,
    SERVANT_REMOVE,
    MSG_TYPE_MAX
};

/// One entity message.
struct Telegram {
    /// Dispatch times closer than this count as equal.
    static constexpr float SmallestDelay = 0.033F;

    float DispatchTime = 0;
    int Sender = 0;
    int Receiver = 0;
    Msg_Type Msg = Msg_Type::UNIT_IDLE;
    /// Read it with `Param<T>`.
    std::any ExtraInfo;

    void SetTelegramInfo(float time, int sender, int receiver, Msg_Type msg, std::any obj);
    /// The extra information is not compared.
    bool operator==(const Telegram& other) const;
    std::size_t GetHashCode() const;
};

/// Whatever can receive a telegram.
class IBaseEntity {
public:
    /// True when it was handled.
    virtual bool HandleMessage(const Telegram& telegram) = 0;

protected:
    ~IBaseEntity() = default;
};

}  // namespace VOzizevode
