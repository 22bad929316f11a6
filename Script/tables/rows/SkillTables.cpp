/*
 * Ties the rows for skills, in-run abilities, projectiles and status effects to the columns of
 * their files. An in-run ability is resolved in steps: a group lists abilities, an ability lists
 * CharacterGrowTable rows, and each of those can name the skill that holds the numbers. A skill
 * can name the object it launches, and that object a status effect. The fields hold plain ids, so
 * each step needs its own lookup in the table that LinksTo names.
 */
#include "Script/tables/rows/SkillTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

// SkillType serves two vocabularies, which is why it also accepts the names of
// SKILL_AVATAR_ABILITY. Their numbers meet only at 0, NONE in both: abilities use 1 to 13 and
// SKILL_TYPE goes on at 14, so 3 is MAX_HP and 14 is SKILL_RUSH. An ability added with the value
// 14 would be indistinguishable from SKILL_RUSH in this column.
std::vector<Column> SkillTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("SkillUseType", m_nSkillUseType),
        Column("APSkillType", m_nAPSkillType),
        Column("SkillType", m_nSkillType).AlsoNamedBy<SKILL_AVATAR_ABILITY>(),
        Column("SkillConditionType", m_nSkillConditionType),
        Column("MoveType", m_nMoveType),
        Column("DurationSec", m_fDurationSec),
        Column("Count", m_nCount),
        Column("CoolTime", m_nCoolTime),
        Column("UnitBaseIdx", m_nUnitBaseIdx).LinksTo("UnitBaseTable"),
        Column("MoveSpeed", m_fMoveSpeed),
        Column("ATK", m_nATK),
        Column("AtkOption", m_nAtkOption),
        Column("AtkOptionRange", m_fAtkOptionRange),
        Column("AtkOptionDistance", m_fAtkOptionDistance),
        Column("TargetType", m_nTargetType),
        Column("TargetCount", m_nTargetCount),
        Column("FirstTarget", m_nFirstTarget),
        Column("GroupTarget", m_nGroupTarget),
        Column("Cri", m_nCri),
        Column("CriChance", m_nCriChance),
        Column("AtkRange", m_fAtkRange),
        Column("Hp", m_nHp),
        Column("ConditionHPPer", m_nConditionHPPer),
        Column("HealPer", m_nHealPer),
        Column("AtkMotionSec", m_fAtkMotionSec),
        Column("AtkSpeedDown", m_nAtkSpeedDown),
        Column("MoveSpeedDown", m_nMoveSpeedDown),
        Column("OptionRange", m_fOptionRange),
        Column("MinATK", m_nMinATK),
        Column("MaxATK", m_nMaxATK),
        Column("ArrivalSec", m_fArrivalSec),
        Column("ATKTicSec", m_fATKTicSec),
        Column("AniStartName", m_nAniStartName).LinksTo("AnimationTable"),
        Column("AniEndName", m_nAniEndName).LinksTo("AnimationTable"),
        Column("ObjectActorType", m_nObjectActorType),
        Column("ObjectActorIdx", m_nObjectActorIdx).LinksTo("ObjectActorTable"),
        Column("EffectName", m_szEffectName),
        Column("ShaderColor", m_szShaderColor),
        Column("delay", m_fdelay),
        Column("SoundIdx", m_nSoundIdx).LinksTo("SoundTable"),
    };
}

// The order of the ids in CharacterGrowIdx matters, since the first one decides the icon; sorting
// them would change what the player sees.
std::vector<Column> SkillListTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("CharacterGrowIdx", m_nCharacterGrowIdx).LinksTo("CharacterGrowTable"),
        Column("LocalTableIndex", m_nLocalTableIndex).LinksTo("LocalStringTable"),
    };
}

std::vector<Column> SkillGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("SkillListIdx", m_nSkillListIdx).LinksTo("SkillListTable"),
    };
}

// AddProjectile links to this same table, so one object can lead to another in a chain.
// ProjectileValue and ATKCount start at 1, so empty cells mean one volley of one object; 3 and 2
// mean two volleys of three, six objects in all.
std::vector<Column> ObjectActorTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("ResourceName", m_szResourceName).Short(),
        Column("ObjectFormType", m_nObjectFormType),
        Column("ObjectDirectionType", m_nObjectDirectionType),
        Column("ObjectDirectionValue", m_fObjectDirectionValue),
        Column("RandomYN", m_nRandomYN),
        Column("MoveSpeed", m_nMoveSpeed),
        Column("ArcSpeed", m_nArcSpeed),
        Column("ProjectileValue", m_nProjectileValue),
        Column("ProjectileOrder", m_nProjectileOrder),
        Column("ProjectileOrderDelay", m_fProjectileOrderDelay),
        Column("ATKCount", m_nATKCount),
        Column("CountDelaySec", m_fCountDelaySec),
        Column("ConditionIdx", m_nConditionIdx).LinksTo("ConditionTable"),
        Column("StartEffectName", m_szStartEffectName),
        Column("EndEffectName", m_szEndEffectName),
        Column("MinATK", m_nMinATK),
        Column("MaxATK", m_nMaxATK),
        Column("ArrivalSec", m_fArrivalSec),
        Column("ATKTicSec", m_fATKTicSec),
        Column("ObjectFollow", m_nObjectFollow),
        Column("PenetrationYN", m_nPenetrationYN),
        Column("ReadyDelay", m_fReadyDelay),
        Column("AddProjectile", m_nAddProjectile).LinksTo("ObjectActorTable"),
        Column("SoundGroupIdx", m_nSoundGroupIdx).LinksTo("SoundGroupTable"),
    };
}

// Units differ between columns: a Rate of 2,500 is a chance of 25%, and DurationSec takes whole
// seconds, although the skill column of that name takes fractions. AtkSpeedUp lengthens the delay
// between attacks, so a larger value makes the unit attack more slowly.
std::vector<Column> ConditionTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("Rate", m_nRate),
        Column("AtkMotionSec", m_fAtkMotionSec),
        Column("AtkSpeedUp", m_fAtkSpeedUp),
        Column("MoveSpeedDown", m_nMoveSpeedDown),
        Column("FireDotDamage", m_nFireDotDamage),
        Column("TicSec", m_fTicSec),
        Column("DurationSec", m_nDurationSec),
        Column("ShaderColor", m_szShaderColor),
        Column("EffectName", m_szEffectName),
        Column("SoundTableIdx", m_nSoundTableIdx).LinksTo("SoundTable"),
    };
}

}  // namespace VOzizevode
