/*
 * Builds a unit's properties and starting stats from table rows. `InitUnitInfo` looks up the
 * required rows first, then collects the numbers in the DEFAULT layer: level values, account
 * abilities for the avatar, the floor bonus for enemies, and the grade. Health is derived from the
 * finished maximum, and the result is copied to CURRENT, where it begins to count. The order is
 * essential, because the level values overwrite and the later steps add to them. The avatar's
 * shield and revivals bypass DEFAULT and are granted with its first body only.
 */
#include "Script/units/stats/UnitInfo.h"

#include "Engine/core/Log.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

using enum eStatAttr;
constexpr eStatusType kBase = eStatusType::DEFAULT;

/// The row of a level, or of the highest level below it that the unit has.
const UnitLevelUpTable* LevelRow(int unitID, int level) {
    // If a unit has rows for levels 1 to 10, a request for 12 walks down to 10 and logs a warning.
    // A level below 1 never enters the loop, gives null and makes `InitUnitInfo` fail.
    for (int tried = std::min(level, kMaxVarurLevel); tried >= 1; --tried) {
        const UnitLevelUpTable* row = JTableHelper::GetUnitLevel(unitID, tried);
        if (!row) continue;
        if (tried != level) Log::Warning("InitUnitInfo - unit({}) has no level {}, using {}", unitID, level, tried);
        return row;
    }
    return nullptr;
}

/// Enemies grow with every floor, by the amounts of the floor's band.
void AddFloorBonus(UnitStatusController& status, const ChapterTable& chapter) {
    const int floor = WorldMgr::Instance().GameStageData.currentFloor;
    // The ends are inclusive. With ends at 10 and 20, floor 10 is in the first band, 11 in the
    // middle one and 21 in the high one.
    const int bonusId = floor <= chapter.m_nRowWorldEnd   ? chapter.m_nRowWorldStatus
                        : floor <= chapter.m_nMidWorldEnd ? chapter.m_nMidWorldStatus
                                                          : chapter.m_nHighWorldStatus;
    const WorldStautsTable* bonus = JTableHelper::GetWorldStautsTable(bonusId);
    // A missing bonus row is tolerated: the enemy keeps its plain values and the setup goes on.
    if (!bonus) return;
    // Multiplied by the full floor number, not by the floors within the band: 2 points on floor 15
    // add 30.
    status.AddStat(kBase, ATK, bonus->m_nAtk * floor, 0);
    status.AddStat(kBase, DEF, bonus->m_nDef * floor, 0);
    status.AddStat(kBase, MAX_HP, bonus->m_nHp * floor, 0);
}

/// What the player's level of an ability is worth; 0 for one that is not owned.
float AbilityValue(STAT_IDX ability) {
    const UserInfo* user = CommonData::Instance().gameUserInfo.get();
    const CharacterGrowTable* row = JTableHelper::GetCharacterGrowTable(ability);
    if (!user || !row) return 0;
    const auto owned = user->dicAbility.find(ToInt(ability));
    if (owned == user->dicAbility.end() || owned->second < 1) return 0;
    // Level 1 is at index 0. A level beyond the table uses its last value, so with 20 values an
    // owned level of 25 reads index 19.
    return row->m_fLevelValue[std::min<int>(owned->second, CharacterGrowTable::eLevelValue) - 1];
}

}  // namespace

bool UnitInfo::InitUnitInfo(int unitID, int level, int ingameLevelGrade, eTeamType teamType, bool isAvata) {
    const UnitBaseTable* base = JTableHelper::GetUnitBaseTable(unitID);
    const UnitLevelUpTable* levelRow = LevelRow(unitID, level);
    // Checked before anything is written, so a failed call leaves the previous body's values
    // intact.
    if (!base || !levelRow) {
        Log::Error("InitUnitInfo - unit({}) level({}) - Table Null", unitID, level);
        return false;
    }
    // Stays null for anyone but an enemy, and so also serves below as the test for one.
    const ChapterTable* chapter = nullptr;
    if (teamType == eTeamType::ENEMY) {
        const int chapterId = WorldMgr::Instance().CurrentChapterId;
        chapter = JTableHelper::GetChapterTable(chapterId);
        if (!chapter) {
            Log::Error("InitUnitInfo - chapterId({}) - Table Null", chapterId);
            return false;
        }
    }

    // Must be read before `Lv` is assigned; a level of 0 means that no body has been set up yet.
    const bool isFirstBody = Lv == 0;
    // An enemy takes the level of the row that was found, which can be lower than requested.
    // Others keep the requested level even when a lower row supplies their numbers.
    Lv = chapter ? levelRow->m_nLevel : level;
    IngameGrade = ingameLevelGrade;
    SetProperties(*base, *levelRow);
    SetBaseStats(*base, *levelRow);
    if (isAvata) AddAccountAbilities();
    if (chapter) AddFloorBonus(status, *chapter);
    // A missing grade row is no failure. The unit then has no skills, since `SetProperties` has
    // emptied the list.
    if (const UnitGradeTable* grade = GradeRow(*base, ingameLevelGrade)) AddGrade(*grade);
    // Has to follow every step that adds to the maximum: 100 from the level, 20 from the account
    // and 30 from the grade give 150 health.
    status.SetStat(kBase, HP, status.GetStat_Int(kBase, MAX_HP), 0);
    // Gives a new body full health. Shield and automatic revivals have no DEFAULT entry, so what
    // is left of them survives a change of body.
    status.CopyCurrentToDefault();
    if (isAvata && isFirstBody) AddAccountReserves();
    return true;
}

int UnitInfo::GetSkillID(int index) const {
    // For the slots {301, 0}, index 0 gives 301, while 1 (empty) and 2 (out of range) both give
    // -1.
    return index >= 0 && index < std::ssize(lst_skillID) && lst_skillID[index] != 0 ? lst_skillID[index] : -1;
}

const UnitGradeTable* UnitInfo::GradeRow(const UnitBaseTable& base, int ingameLevelGrade) {
    const int last = UnitBaseTable::eGradeIndex - 1;
    // With five grades, grade 7 uses index 4 and a negative grade uses index 0.
    return JTableHelper::GetUnitGradeTable(base.m_nGradeIndex[std::clamp(ingameLevelGrade, 0, last)]);
}

void UnitInfo::SetProperties(const UnitBaseTable& base, const UnitLevelUpTable& level) {
    NICKNAME = LocalText(base.m_nCharName);
    CHARACTER_TYPE = base.m_nCharacterType;
    MoveType = base.m_nMoveType;
    ATK_TYPE = base.m_nAtkType;
    ATTACKABLE_TYPE = base.m_nAttackableType;
    ATK_OPTION_TYPE = level.m_nAtkOption;
    // A unit without sight cannot be stunned.
    STUNABLE = base.m_fSight > 0;
    MOVEABLE = base.m_nMoveYN > 0;
    lst_skillID.clear();
}

void UnitInfo::SetBaseStats(const UnitBaseTable& base, const UnitLevelUpTable& level) {
    // Sets and does not add, so a second body starts from its own row and not on top of the first
    // one's sums. HP is left out because its maximum is not complete yet.
    const auto set = [this](eStatAttr attr, auto value) { status.SetStat(kBase, attr, value, 0); };
    set(ATK, level.m_nAtk);
    set(DEF, level.m_nDef);
    set(MAX_HP, level.m_nHp);
    set(MOVE_SPEED, level.m_fMoveSpeed);
    set(CRI, level.m_nCri);
    set(CRICHANCE, level.m_nCriChance);
    set(AVOID, level.m_nAvoid);
    set(ATK_DELAY, level.m_fAtkSpeed);
    set(ATK_MOTION_SPEED, level.m_fAtkMotionSec);
    set(START_MANA, base.m_nStartMana);
    set(CHARGE_MANA, level.m_nChargeMana);
    set(AUTO_MANA, base.m_nAutoMana);
    set(SIGHT, base.m_fSight);
    set(ATK_OPTION_RANGE, level.m_fAtkOptionRange);
    set(ATK_OPTION_DISTANCE, level.m_fAtkOptionDistance);
    set(RANGE, level.m_fAtkRange);
    set(SUMMON_ATTACK_POWER, level.m_nSumAtkValue);
    set(SUMMON_ATTACK_DISTANCE, level.m_fSumOptionDistance);
    set(SUMMON_ATTACK_RANGE, level.m_fSumOptionRange);
    set(AVATAR_DETECT_SIGHT, level.m_fCharacterAtKSight);
}

void UnitInfo::AddAccountAbilities() {
    // These lose any fraction before they are added, so 12.7 counts as 12. The two speeds below
    // the loop keep theirs, as small fractions matter there.
    constexpr std::pair<STAT_IDX, eStatAttr> kWholeNumbers[] = {
        {STAT_IDX::ATK, ATK},
        {STAT_IDX::DEF, DEF},
        {STAT_IDX::HP, MAX_HP},
        {STAT_IDX::BASE_MANA, START_MANA},
        {STAT_IDX::BASE_MANA_CHAGE, AUTO_MANA},
        {STAT_IDX::CRITICAL_RANGE, CRICHANCE},
        {STAT_IDX::CRITICAL_DAMAGE, CRI},
        {STAT_IDX::KNOCK_BACK_ARROW, ATK_OPTION_DISTANCE},
    };
    for (const auto& [ability, attr] : kWholeNumbers) {
        status.AddStat(kBase, attr, static_cast<int>(AbilityValue(ability)), 0);
    }
    status.AddStat(kBase, MOVE_SPEED, AbilityValue(STAT_IDX::MOVE_SPEED), 0);
    status.AddStat(kBase, ATK_MOTION_SPEED, AbilityValue(STAT_IDX::ATK_SPEED), 0);
}

/// These are used up, so a run gets them once, and not with every body.
void UnitInfo::AddAccountReserves() {
    // Written to CURRENT directly; a DEFAULT entry would refill the shield with each body.
    SetShield(static_cast<int>(AbilityValue(STAT_IDX::SHILD)));
    status.SetStat(eStatusType::CURRENT, AUTO_REVIVAL_COUNT, static_cast<int>(AbilityValue(STAT_IDX::RESURRECTION)), 0);
}

void UnitInfo::AddGrade(const UnitGradeTable& grade) {
    const auto add = [this](eStatAttr attr, auto value) { status.AddStat(kBase, attr, value, 0); };
    add(ATK, grade.m_nAtk);
    add(DEF, grade.m_nDef);
    add(MAX_HP, grade.m_nHp);
    add(MOVE_SPEED, grade.m_fMoveSpeed);
    add(CRI, grade.m_nCri);
    add(CRICHANCE, grade.m_nCriChance);
    add(AVOID, grade.m_nAvoid);
    PROJECTILETYPE = grade.m_nProjectileType;
    KNOCKBACKABLE = grade.m_nKnockBackType == 0;
    m_fAutoTerminatorTime = static_cast<float>(grade.m_nAliveSec);
    // Zeros are copied too, because the position in the list is the slot number that `GetSkillID`
    // expects.
    lst_skillID.assign(grade.m_nSkillTableIdx.begin(), grade.m_nSkillTableIdx.end());
}

}  // namespace VOzizevode
