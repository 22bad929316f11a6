// The tables of what units do beyond a plain attack: skills, in-run abilities, projectiles, status effects.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One skill and its numbers. Shares and chances are in parts of 10,000.
struct SkillTable {
    static constexpr TableInfo kTable{"SkillTable", 111, Ids::Free};

    int m_nindex = 0;
    SKILL_USING_TYPE m_nSkillUseType{};
    SKILL_AP_TYPE m_nAPSkillType{};
    SKILL_TYPE m_nSkillType{};  ///< For an ability of the avatar see AvatarAbility().
    SKILL_CONDITION_TYPE m_nSkillConditionType{};
    SKILL_MOVE_TYPE m_nMoveType{};
    float m_fDurationSec = 0;
    int m_nCount = 0;
    int m_nCoolTime = 0;
    int m_nUnitBaseIdx = 0;  ///< UnitBaseTable id. The unit that it makes or turns into.
    float m_fMoveSpeed = 0;
    int m_nATK = 0;
    int m_nAtkOption = 0;            ///< Unused.
    float m_fAtkOptionRange = 0;     ///< Splash range.
    float m_fAtkOptionDistance = 0;  ///< Knock-back distance.
    SKILL_TARGET_TYPE m_nTargetType{};
    int m_nTargetCount = 0;
    int m_nFirstTarget = 0;  ///< Unused.
    int m_nGroupTarget = 0;
    int m_nCri = 0;  ///< Critical damage.
    int m_nCriChance = 0;
    float m_fAtkRange = 0;
    int m_nHp = 0;              ///< Hit points raised, or those of a shield.
    int m_nConditionHPPer = 0;  ///< Usable at or below this share of the hit points.
    int m_nHealPer = 0;
    float m_fAtkMotionSec = 0;
    int m_nAtkSpeedDown = 0;
    int m_nMoveSpeedDown = 0;
    float m_fOptionRange = 0;  ///< Range of the skill.
    int m_nMinATK = 0;
    int m_nMaxATK = 0;
    float m_fArrivalSec = 0;
    float m_fATKTicSec = 0;   ///< Seconds between damage ticks.
    int m_nAniStartName = 0;  ///< AnimationTable id.
    int m_nAniEndName = 0;    ///< AnimationTable id.
    SKILL_PROJECTILE_TYPE m_nObjectActorType{};
    int m_nObjectActorIdx = 0;  ///< ObjectActorTable id.
    std::string m_szEffectName{};
    std::string m_szShaderColor{};  ///< Mask shown on the unit while the skill is on.
    float m_fdelay = 0;
    int m_nSoundIdx = 0;  ///< SoundTable id.

    SKILL_AVATAR_ABILITY AvatarAbility() const { return static_cast<SKILL_AVATAR_ABILITY>(m_nSkillType); }
    std::vector<Column> Columns();
};

/// An ability that the avatar can gain during a run.
struct SkillListTable {
    static constexpr TableInfo kTable{"SkillListTable", 112, Ids::Free};
    enum ItemCount { eCharacterGrowIdx = 10 };

    int m_nindex = 0;
    /// CharacterGrowTable ids. What it grants; the first gives the icon.
    std::array<int, eCharacterGrowIdx> m_nCharacterGrowIdx{};
    int m_nLocalTableIndex = 0;  ///< Text id.

    std::vector<Column> Columns();
};

/// A list of in-run abilities.
struct SkillGroupTable {
    static constexpr TableInfo kTable{"SkillGroupTable", 113, Ids::Free};
    enum ItemCount { eSkillListIdx = 20 };

    int m_nindex = 0;
    std::array<int, eSkillListIdx> m_nSkillListIdx{};  ///< SkillListTable ids.

    std::vector<Column> Columns();
};

/// One kind of flying or animated object that attacks and skills launch.
struct ObjectActorTable {
    static constexpr TableInfo kTable{"ObjectActorTable", 120, Ids::Free};

    int m_nindex = 0;
    std::string m_szResourceName{};  ///< Template under "Prefabs/Object/".
    eObjectActorFormType m_nObjectFormType{};
    eObjectActorDirectionType m_nObjectDirectionType{};
    float m_fObjectDirectionValue = 0;  ///< Spacing within a volley, in units or degrees.
    int m_nRandomYN = 0;                ///< 1 scatters the target points.
    int m_nMoveSpeed = 0;               ///< Of arrows and tracers.
    int m_nArcSpeed = 0;                ///< Of thrown objects, in hundredths.
    int m_nProjectileValue = 1;         ///< Objects in a volley.
    int m_nProjectileOrder = 0;         ///< 1: they leave one after another.
    float m_fProjectileOrderDelay = 0;
    int m_nATKCount = 1;         ///< Volleys.
    float m_fCountDelaySec = 0;  ///< Unused.
    int m_nConditionIdx = 0;     ///< ConditionTable id.
    std::string m_szStartEffectName{};
    std::string m_szEndEffectName{};
    int m_nMinATK = 0;         ///< Unused.
    int m_nMaxATK = 0;         ///< Unused.
    float m_fArrivalSec = 0;   ///< Unused.
    float m_fATKTicSec = 0;    ///< Unused.
    int m_nObjectFollow = 0;   ///< Whether it follows its target.
    int m_nPenetrationYN = 0;  ///< 0 ends it at its first hit.
    float m_fReadyDelay = 0;   ///< Seconds that an animated or vertical object waits.
    int m_nAddProjectile = 0;  ///< ObjectActorTable id. Launched where this one hits.
    int m_nSoundGroupIdx = 0;  ///< SoundGroupTable id.

    std::vector<Column> Columns();
};

/// One status effect; the ids are the values of CONDITION_ATTRIBUTE.
struct ConditionTable {
    static constexpr TableInfo kTable{"ConditionTable", 121, Ids::Fixed};

    int m_nindex = 0;
    int m_nRate = 0;  ///< Chance to take hold, in parts of 10,000.
    float m_fAtkMotionSec = 0;
    float m_fAtkSpeedUp = 0;  ///< Added to the delay between attacks.
    int m_nMoveSpeedDown = 0;
    int m_nFireDotDamage = 0;
    float m_fTicSec = 0;
    int m_nDurationSec = 0;
    std::string m_szShaderColor{};  ///< Mask shown on the unit.
    std::string m_szEffectName{};
    int m_nSoundTableIdx = 0;  ///< SoundTable id.

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
