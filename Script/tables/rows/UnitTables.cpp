/*
 * Binds the rows that describe units to the columns of their files, and turns a unit's stored
 * grade into its enum value. UnitBaseTable is the hub: from it, links lead to animations by way of
 * UnitStateTable, to level numbers by way of UnitStatusTable, and to skills and projectiles by way
 * of UnitGradeTable. The links can come back to where they began, through a deck or through a
 * skill that names a unit, so code that follows them all needs a way to stop.
 */
#include "Script/tables/rows/UnitTables.h"

#include <algorithm>

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

// FirstTarget is a link to another unit row, unlike the SkillTable column of the same name, which
// is a plain number. Grade is bound as the raw number from the file; Grade() is what converts it,
// so code that reads the field directly sees values one higher than the enum's.
std::vector<Column> UnitBaseTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("Grade", m_nGrade),
        Column("FirstTarget", m_nFirstTarget).LinksTo("UnitBaseTable"),
        Column("GroupTarget", m_nGroupTarget),
        Column("CharacterType", m_nCharacterType),
        Column("ResourceName", m_szResourceName).Short(),
        Column("AniResourceName", m_szAniResourceName).Short(),
        Column("IconResourceName", m_szIconResourceName).Short(),
        Column("StateTableidx", m_nStateTableidx).LinksTo("UnitStateTable"),
        Column("CharName", m_nCharName).LinksTo("LocalStringTable"),
        Column("AtkType", m_nAtkType),
        Column("AttackableType", m_nAttackableType),
        Column("MoveType", m_nMoveType),
        Column("StartMana", m_nStartMana),
        Column("AutoMana", m_nAutoMana),
        Column("UnitStatusIdx", m_nUnitStatusIdx).LinksTo("UnitStatusTable"),
        Column("DeckIdx", m_nDeckIdx).LinksTo("DeckTable"),
        Column("Sight", m_fSight),
        Column("PriceCoin", m_nPriceCoin),
        Column("PriceRuby", m_nPriceRuby),
        Column("GradeIndex", m_nGradeIndex).LinksTo("UnitGradeTable"),
        Column("ATKTargetLocal", m_nATKTargetLocal).LinksTo("LocalStringTable"),
        Column("UpGradeLocal", m_nUpGradeLocal).LinksTo("LocalStringTable"),
        Column("CharacterLocal", m_nCharacterLocal).LinksTo("LocalStringTable"),
        Column("MoveYN", m_nMoveYN),
        Column("SoundGroupIdx", m_nSoundGroupIdx).LinksTo("SoundGroupTable"),
        Column("UIType", m_nUIType),
    };
}

// The file counts grades from 1 and VARUR_GRADE from 0, hence the subtraction. Clamping first
// keeps the result a valid enumerator for every input: 1 gives NORMAL, 3 gives EPIC, 0 or a
// negative number gives NORMAL, and 7 gives LEGENDARY. The upper bound is kVarurGradeCount, so a
// new grade needs that constant raised too, or it would be read as LEGENDARY.
VARUR_GRADE UnitBaseTable::Grade() const {
    return static_cast<VARUR_GRADE>(std::clamp(m_nGrade, 1, kVarurGradeCount) - 1);
}

// Every column but the id is an AnimationTable id, so a new state needs a field, an entry with
// LinksTo here, and a column in the file.
std::vector<Column> UnitStateTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("idle", m_nidle).LinksTo("AnimationTable"),
        Column("move", m_nmove).LinksTo("AnimationTable"),
        Column("attack", m_nattack).LinksTo("AnimationTable"),
        Column("die", m_ndie).LinksTo("AnimationTable"),
        Column("hit", m_nhit).LinksTo("AnimationTable"),
        Column("appear", m_nappear).LinksTo("AnimationTable"),
        Column("rush", m_nrush).LinksTo("AnimationTable"),
        Column("rushAttack", m_nrushAttack).LinksTo("AnimationTable"),
        Column("Shake", m_nShake).LinksTo("AnimationTable"),
        Column("recall", m_nrecall).LinksTo("AnimationTable"),
        Column("stun", m_nstun).LinksTo("AnimationTable"),
        Column("skill", m_nskill).LinksTo("AnimationTable"),
    };
}

// This row only stands between a unit and its levels: UnitStatusIdx in UnitBaseTable leads here,
// and StatusLevel leads on to the UnitLevelUpTable rows with the numbers.
std::vector<Column> UnitStatusTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("StatusLevel", m_nStatusLevel).LinksTo("UnitLevelUpTable"),
    };
}

// The strings must match the column names in the file letter for letter, including spellings such
// as SummoncCoolTime and CharacterAtKSight; changing one here alone would part the field from its
// data. No column declares a link, so UnitBaseindex and NeedCardIdx count as plain numbers in this
// schema.
std::vector<Column> UnitLevelUpTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("UnitBaseindex", m_nUnitBaseindex),
        Column("Level", m_nLevel),
        Column("NeedCardIdx", m_nNeedCardIdx),
        Column("NeedCardValue", m_nNeedCardValue),
        Column("ChargeMana", m_nChargeMana),
        Column("SummonCost", m_nSummonCost),
        Column("SummoncCoolTime", m_nSummoncCoolTime),
        Column("CharacterAtKSight", m_fCharacterAtKSight),
        Column("AtkMotionSec", m_fAtkMotionSec),
        Column("Atk", m_nAtk),
        Column("Def", m_nDef),
        Column("Hp", m_nHp),
        Column("MoveSpeed", m_fMoveSpeed),
        Column("AtkSpeed", m_fAtkSpeed),
        Column("Cri", m_nCri),
        Column("CriChance", m_nCriChance),
        Column("Avoid", m_nAvoid),
        Column("AtkRange", m_fAtkRange),
        Column("AtkOption", m_nAtkOption),
        Column("AtkOptionRange", m_fAtkOptionRange),
        Column("AtkOptionDistance", m_fAtkOptionDistance),
        Column("SumAtkValue", m_nSumAtkValue),
        Column("SumOptionRange", m_fSumOptionRange),
        Column("SumOptionDistance", m_fSumOptionDistance),
        Column("NeedCoinValue", m_nNeedCoinValue),
    };
}

// Atk, Def, Hp and the other columns down to Avoid share their names with UnitLevelUpTable but are
// separate data, reached through GradeIndex instead of UnitStatusIdx. A change to one table's
// column does not carry over to the other.
std::vector<Column> UnitGradeTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("SummonCount", m_nSummonCount),
        Column("Atk", m_nAtk),
        Column("Def", m_nDef),
        Column("Hp", m_nHp),
        Column("MoveSpeed", m_fMoveSpeed),
        Column("AtkSpeed", m_fAtkSpeed),
        Column("Cri", m_nCri),
        Column("CriChance", m_nCriChance),
        Column("Avoid", m_nAvoid),
        Column("ProjectileType", m_nProjectileType).LinksTo("ObjectActorTable"),
        Column("SkillTableIdx", m_nSkillTableIdx).LinksTo("SkillTable"),
        Column("KnockBackType", m_nKnockBackType),
        Column("AliveSec", m_nAliveSec),
    };
}

// SkillListTable reaches skills through these rows, so a changed SkillTableIdx affects every
// in-run ability that lists the row.
std::vector<Column> CharacterGrowTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("IconName", m_szIconName),
        Column("LocalTableIndex", m_nLocalTableIndex).LinksTo("LocalStringTable"),
        Column("UseType", m_nUseType),
        Column("MaxLevel", m_nMaxLevel),
        Column("SkillTableIdx", m_nSkillTableIdx).LinksTo("SkillTable"),
        Column("LevelValue", m_fLevelValue),
    };
}

// The units named here are UnitBaseTable rows, which can themselves name a deck through DeckIdx.
std::vector<Column> DeckTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("UnitIdx", m_nUnitIdx).LinksTo("UnitBaseTable"),
    };
}

// Both unit states and skills refer to these rows, the skills through AniStartName and AniEndName,
// so an edit to a shared row shows in both.
std::vector<Column> AnimationTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("AnimID", m_szAnimID),
        Column("AnimSpeed", m_fAnimSpeed),
        Column("FadeLength", m_fFadeLength),
        Column("WrapMode", m_nWrapMode),
        Column("BlendMode", m_nBlendMode),
        Column("AddMixing", m_nAddMixing),
        Column("AnimLayer", m_nAnimLayer),
        Column("AnimWeight", m_fAnimWeight),
        Column("TextEventKey", m_szTextEventKey),
        Column("EventKeyTime", m_fEventKeyTime),
    };
}

}  // namespace VOzizevode
