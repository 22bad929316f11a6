// The tables that say what a unit is: its kind and looks, its stats at each level and grade, its animations.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One kind of unit: a Varur, a monster, a boss, the avatar, a nexus or an event figure.
struct UnitBaseTable {
    static constexpr TableInfo kTable{"UnitBaseTable", 100, Ids::Fixed};
    enum ItemCount { eGradeIndex = 3, eUpGradeLocal = 3 };

    int m_nindex = 0;
    int m_nGrade = 1;        ///< 1 normal to 4 legendary: one more than VARUR_GRADE.
    int m_nFirstTarget = 0;  ///< UnitBaseTable id. The kind of unit that its AI looks for first.
    int m_nGroupTarget = 0;  ///< Else 1 melee, 2 ranged, 3 air, 4 buildings, 5 types 8 and 9; 0 the nearest.
    CHARACTER_TYPE m_nCharacterType{};
    std::string m_szResourceName{};      ///< Template of the body.
    std::string m_szAniResourceName{};   ///< Template that carries the clips.
    std::string m_szIconResourceName{};  ///< Sprite.
    int m_nStateTableidx = 0;            ///< UnitStateTable id.
    int m_nCharName = 0;                 ///< Text id.
    eAttackType m_nAtkType{};
    eAttackableType m_nAttackableType{};
    eMoveType m_nMoveType{};
    int m_nStartMana = 0;
    int m_nAutoMana = 0;                           ///< Mana gained over time.
    int m_nUnitStatusIdx = 0;                      ///< UnitStatusTable id.
    int m_nDeckIdx = 0;                            ///< DeckTable id. What a boss summons.
    float m_fSight = 0;                            ///< Detection range. A unit without sight cannot be stunned.
    int m_nPriceCoin = 0;                          ///< Price of its card at the black market.
    int m_nPriceRuby = 0;                          ///< Above 0, the card is sold for rubies instead.
    std::array<int, eGradeIndex> m_nGradeIndex{};  ///< UnitGradeTable ids. By in-run grade; higher grades use the last.
    int m_nATKTargetLocal = 0;                     ///< Text id.
    std::array<int, eUpGradeLocal> m_nUpGradeLocal{};  ///< Text ids.
    int m_nCharacterLocal = 0;                         ///< Text id. Description.
    int m_nMoveYN = 1;                                 ///< Above 0, the unit can move.
    int m_nSoundGroupIdx = 0;                          ///< SoundGroupTable id.
    int m_nUIType = 1;  ///< Stats shown on its card: 1 fighter, 2 summoner, 3 mana source.

    /// The grade of its cards and pieces.
    VARUR_GRADE Grade() const;
    std::vector<Column> Columns();
};

/// The AnimationTable row of each state of a unit; 0 where the state has no animation.
struct UnitStateTable {
    static constexpr TableInfo kTable{"UnitStateTable", 101, Ids::Free};
    enum ItemCount { erecall = 2, eskill = 2 };

    int m_nindex = 0;
    int m_nidle = 0;
    int m_nmove = 0;
    int m_nattack = 0;
    int m_ndie = 0;
    int m_nhit = 0;
    int m_nappear = 0;
    int m_nrush = 0;
    int m_nrushAttack = 0;
    int m_nShake = 0;
    std::array<int, erecall> m_nrecall{};
    int m_nstun = 0;
    std::array<int, eskill> m_nskill{};

    std::vector<Column> Columns();
};

/// The levels of a unit.
struct UnitStatusTable {
    static constexpr TableInfo kTable{"UnitStatusTable", 107, Ids::Free};
    enum ItemCount { eStatusLevel = 10 };

    int m_nindex = 0;
    std::array<int, eStatusLevel> m_nStatusLevel{};  ///< UnitLevelUpTable ids. Level L is item L - 1.

    std::vector<Column> Columns();
};

/// The stats and costs of a unit at one level. Chances are in parts of 10,000.
struct UnitLevelUpTable {
    static constexpr TableInfo kTable{"UnitLevelUpTable", 109, Ids::Free};

    int m_nindex = 0;
    int m_nUnitBaseindex = 0;  ///< Unused.
    int m_nLevel = 1;
    int m_nNeedCardIdx = 0;          ///< Unused.
    int m_nNeedCardValue = 0;        ///< Cards needed to upgrade from this level.
    int m_nChargeMana = 0;           ///< Mana charge that its hits give the player.
    int m_nSummonCost = 0;           ///< Mana.
    int m_nSummoncCoolTime = 0;      ///< Seconds.
    float m_fCharacterAtKSight = 0;  ///< In a nexus stage an enemy also notices the avatar within this distance.
    float m_fAtkMotionSec = 0;
    int m_nAtk = 0;
    int m_nDef = 0;
    int m_nHp = 0;
    float m_fMoveSpeed = 0;
    float m_fAtkSpeed = 0;  ///< Delay between attacks.
    int m_nCri = 0;         ///< Critical damage.
    int m_nCriChance = 0;
    int m_nAvoid = 0;
    float m_fAtkRange = 0;
    eAttackOption m_nAtkOption{};
    float m_fAtkOptionRange = 0;
    float m_fAtkOptionDistance = 0;  ///< Knock-back distance.
    int m_nSumAtkValue = 0;          ///< Power of the blast with which it is summoned.
    float m_fSumOptionRange = 0;
    float m_fSumOptionDistance = 0;
    int m_nNeedCoinValue = 0;  ///< Gold needed to upgrade from this level.

    std::vector<Column> Columns();
};

/// What one in-run grade adds to the stats of a unit's level.
struct UnitGradeTable {
    static constexpr TableInfo kTable{"UnitGradeTable", 110, Ids::Free};
    static constexpr int kNoLifeTime = 9999;
    enum ItemCount { eSkillTableIdx = 3 };

    int m_nindex = 0;
    int m_nSummonCount = 1;  ///< Units that one summon or spawn places.
    int m_nAtk = 0;
    int m_nDef = 0;
    int m_nHp = 0;
    float m_fMoveSpeed = 0;
    float m_fAtkSpeed = 0;  ///< Unused.
    int m_nCri = 0;
    int m_nCriChance = 0;
    int m_nAvoid = 0;
    int m_nProjectileType = 0;                           ///< ObjectActorTable id. What its attack fires.
    std::array<int, eSkillTableIdx> m_nSkillTableIdx{};  ///< SkillTable ids.
    int m_nKnockBackType = 0;                            ///< Any value but 0 resists knock-back.
    int m_nAliveSec = kNoLifeTime;                       ///< Seconds until the unit dies by itself.

    std::vector<Column> Columns();
};

/// One of the avatar's abilities; the ids are the values of STAT_IDX.
struct CharacterGrowTable {
    static constexpr TableInfo kTable{"CharacterGrowTable", 102, Ids::Fixed};
    enum ItemCount { eLevelValue = 10 };

    int m_nindex = 0;
    std::string m_szIconName{};
    int m_nLocalTableIndex = 0;  ///< Text id.
    int m_nUseType = 0;          ///< 0: listed and upgraded on the lobby's ability page.
    int m_nMaxLevel = 0;
    int m_nSkillTableIdx = 0;                        ///< SkillTable id.
    std::array<float, eLevelValue> m_fLevelValue{};  ///< Level L is item L - 1.

    std::vector<Column> Columns();
};

/// A list of units: a new player's deck, or what a boss summons.
struct DeckTable {
    static constexpr TableInfo kTable{"DeckTable", 103, Ids::Free};
    enum ItemCount { eUnitIdx = 10 };

    int m_nindex = 0;
    std::array<int, eUnitIdx> m_nUnitIdx{};  ///< UnitBaseTable ids.

    std::vector<Column> Columns();
};

/// One animation clip with its settings and events.
struct AnimationTable {
    static constexpr TableInfo kTable{"AnimationTable", 130, Ids::Free};
    enum ItemCount { eTextEventKey = 6, eEventKeyTime = 6 };

    int m_nindex = 0;
    std::string m_szAnimID{};                            ///< Name of the clip.
    float m_fAnimSpeed = 1;                              ///< Unused.
    float m_fFadeLength = 0;                             ///< Seconds of cross-fade.
    int m_nWrapMode = 0;                                 ///< 0 default, 1 once, 2 loop, 4 ping-pong, 8 clamp forever.
    int m_nBlendMode = 0;                                ///< 0 blend, 1 additive.
    int m_nAddMixing = 0;                                ///< Unused.
    int m_nAnimLayer = 0;                                ///< Applied only when above 0.
    float m_fAnimWeight = 0;                             ///< Applied only when above 0.
    Texts<eTextEventKey> m_szTextEventKey{};             ///< An empty name is no event.
    std::array<float, eEventKeyTime> m_fEventKeyTime{};  ///< Seconds into the clip.

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
