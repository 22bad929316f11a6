/*
 * Binds clips and sound sets to their table columns; a set holds only ids, and volume, pitch and
 * distances come from the clip rows.
 */
#include "Script/tables/rows/SoundTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

// Several fields start above zero, so a row with just an id and a clip name still sounds, at
// volume 1 and pitch 1.
std::vector<Column> SoundTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("ResourceName", m_szResourceName),
        Column("PlayType", m_nPlayType),
        Column("ResourceType", m_nResourceType),
        Column("SoundType", m_nSoundType),
        Column("Volume", m_fVolume),
        Column("MinDistance", m_nMinDistance),
        Column("MaxDistance", m_nMaxDistance),
        Column("Priority", m_nPriority),
        Column("Spread", m_fSpread),
        Column("Pitch", m_fPitch),
        Column("Loop", m_nLoop),
    };
}

// With two ids and a 0 in AttackSound, the random choice is between two clips.
std::vector<Column> SoundGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("AttackSound", m_nAttackSound).LinksTo("SoundTable"),
        Column("MoveSound", m_nMoveSound).LinksTo("SoundTable"),
        Column("CriHitSound", m_nCriHitSound).LinksTo("SoundTable"),
        Column("RecallSound", m_nRecallSound).LinksTo("SoundTable"),
        Column("AppearSound", m_nAppearSound).LinksTo("SoundTable"),
        Column("DieSound", m_nDieSound).LinksTo("SoundTable"),
        Column("WeaponHitSound", m_nWeaponHitSound).LinksTo("SoundTable"),
    };
}

}  // namespace VOzizevode
