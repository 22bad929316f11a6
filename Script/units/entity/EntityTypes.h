// The kinds of entity, their sides, and the bands of their ids.
#pragma once

namespace VOzizevode {

enum class ENTITY_TYPE {
    UNDEFINED,  ///< until the kind is set; the registry refuses it
    GAMEOBJECT,
    NPC,
    SERVANT,
    PLAYER,
    AVATAR,
    ENEMY,
    STAR,  ///< Varur, monsters, bosses, gold stones, and also projectiles
    NEXSUS,
    ENTITY_MAX,
};

enum class eTeamType { NONE, PLAYER, ENEMY };

/// An id is its band's base plus a count that starts at 1. The avatar takes the id that its scene gives it.
enum class eEntityIndex { AVATA = 100000, VARUR = 200000, OBJECT = 300000, NEXUS = 400000, NPC = 500000 };

}  // namespace VOzizevode
