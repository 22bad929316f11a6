// The tables of sound clips and of the sound sets of units and projectiles.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One clip and how it plays.
struct SoundTable {
    static constexpr TableInfo kTable{"SoundTable", 400, Ids::Free};

    int m_nindex = 0;
    std::string m_szResourceName{};  ///< Clip in the caller's folder; "" or "0" is silence.
    int m_nPlayType = 0;             ///< Unused.
    int m_nResourceType = 0;         ///< Unused.
    int m_nSoundType = 0;            ///< Unused.
    float m_fVolume = 1;             ///< 0 to 1.
    int m_nMinDistance = 1;          ///< Full volume up to here.
    int m_nMaxDistance = 500;        ///< No softer beyond here.
    int m_nPriority = 128;
    float m_fSpread = 0;
    float m_fPitch = 1;
    int m_nLoop = 0;  ///< Above 0, the clip loops.

    std::vector<Column> Columns();
};

/// The SoundTable ids of a unit or projectile; of a set, one filled slot is played at random.
struct SoundGroupTable {
    static constexpr TableInfo kTable{"SoundGroupTable", 401, Ids::Free};
    enum ItemCount { eAttackSound = 3, eMoveSound = 3, eCriHitSound = 3, eWeaponHitSound = 3 };

    int m_nindex = 0;
    std::array<int, eAttackSound> m_nAttackSound{};
    std::array<int, eMoveSound> m_nMoveSound{};
    std::array<int, eCriHitSound> m_nCriHitSound{};
    int m_nRecallSound = 0;
    int m_nAppearSound = 0;
    int m_nDieSound = 0;
    std::array<int, eWeaponHitSound> m_nWeaponHitSound{};

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
