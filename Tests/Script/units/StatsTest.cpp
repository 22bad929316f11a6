/*
 * Checks how a unit's stats are put together and changed in battle. The first two tests work on a
 * bare UnitStatusController, where a share is a value filed under a layer, a stat and a source
 * number. The others go through the battle fixture: they edit table rows or the account's
 * abilities first and then set up the unit, because the expected totals are built from those rows.
 * Rates in these tests are parts of ten thousand, so 2550 stands for 25.5 percent, and fractions
 * of whole stats are cut off.
 */
#include "Script/combat/skills/Skill_Attribute.h"
#include "Script/stage/WorldMgr.h"
#include "Tests/Script/units/UnitsTest.h"

namespace VOzizevode {
namespace {

using enum eStatAttr;
using Testing::GiveRow;
using Layer = eStatusType;

// With LAST_ONLY the SKILL layer gives just its latest share, while the other layers still count
// in full. The plain sum is 5 - 2 + 1 - 0.5 = 3.5; with LAST_ONLY the 1 from source 1 drops out,
// leaving 5 - 2 - 0.5 = 2.5.
TEST(StatShares, OfSeveralSkillsOnlyTheLatestCountsForASpeed) {
    UnitStatusController status;
    status.SetStat(Layer::CONDITION, MOVE_SPEED, -2.0F, 7);
    status.SetStat(Layer::SKILL, MOVE_SPEED, 9.0F, 1);
    status.AddStat(Layer::SKILL, MOVE_SPEED, -0.5F, 2);
    // Setting source 1 again replaces its 9 by 1 but does not make it the latest, so source 2
    // remains the one that LAST_ONLY picks.
    status.SetStat(Layer::SKILL, MOVE_SPEED, 1.0F, 1);  // keeps its place
    status.SetStat(Layer::DEFAULT, MOVE_SPEED, 5.0F, 0);
    status.CopyCurrentToDefault();

    EXPECT_EQ(status.GetSumCurStat_Float(MOVE_SPEED), 3.5F);
    EXPECT_EQ(status.GetSumCurStat_Float(MOVE_SPEED, eStatusApplyType::LAST_ONLY), 2.5F);
    // A share that is switched off still holds its place as the latest and counts as nothing: 5 -
    // 2 + 0 = 3. Source 1 does not step in for it.
    status.SetStatApply(Layer::SKILL, MOVE_SPEED, 2, false);
    EXPECT_EQ(status.GetSumCurStat_Float(MOVE_SPEED, eStatusApplyType::LAST_ONLY), 3);
    // Removal, unlike switching off, gives the place back to source 1: 5 - 2 + 1 = 4.
    status.RemoveStat(Layer::SKILL, 2);
    EXPECT_EQ(status.GetSumCurStat_Float(MOVE_SPEED, eStatusApplyType::LAST_ONLY), 4);
}

TEST(StatShares, WholeNumbersAreTruncatedShareByShare) {
    UnitStatusController status;
    status.SetStat(Layer::SKILL, ATK, 0.6F, 1);
    status.SetStat(Layer::ABILITY, ATK, 0.6F, 1);
    status.SetStat(Layer::SKILL, DEF, -1.7F, 1);
    EXPECT_EQ(status.GetSumCurStat_Int(ATK), 0);
    EXPECT_FLOAT_EQ(status.GetSumCurStat_Float(ATK), 1.2F);
    EXPECT_EQ(status.GetStat_Int(Layer::SKILL, DEF, 1), -1);
}

using UnitStats = UnitsTest;

TEST_F(UnitStats, AnEnemyGrowsWithItsFloorAndGrade) {
    ChapterTable& chapter = Edit<ChapterTable>(kChapter);
    chapter.m_nRowWorldEnd = 5;
    chapter.m_nMidWorldEnd = 10;
    chapter.m_nMidWorldStatus =
        GiveRow(WorldStautsTable{.m_nindex = 1, .m_nAtk = 3, .m_nDef = 2, .m_nHp = 10}).m_nindex;
    // Floor 7 lies beyond the row world's end at 5 and within the middle world's end at 10, so the
    // row in m_nMidWorldStatus is the one that applies.
    WorldMgr::Instance().GameStageData.currentFloor = 7;
    Base().m_nGradeIndex[2] = GiveRow(UnitGradeTable{.m_nindex = 77, .m_nAtk = 40, .m_nHp = 500}).m_nindex;

    UnitInfo info;
    ASSERT_TRUE(info.InitUnitInfo(kOther, 1, 5, eTeamType::ENEMY, false));
    // Each stat is the unit's own value, plus the grade row, plus the world row times the floor:
    // ATK 100 + 40 + 3 * 7 = 161, DEF 0 + 0 + 2 * 7 = 14, HP 1000 + 500 + 10 * 7 = 1570.
    EXPECT_EQ(info.status.GetSumCurStat_Int(ATK), 161);
    EXPECT_EQ(info.status.GetSumCurStat_Int(DEF), 14);
    EXPECT_EQ(info.status.GetSumCurStat_Int(HP), 1570);

    // The same UnitInfo is set up a second time, so the 570 extra HP of the enemy must be gone. A
    // unit of the player's team gets nothing from the floor.
    ASSERT_TRUE(info.InitUnitInfo(kOther, 99, 0, eTeamType::PLAYER, false));
    EXPECT_EQ(info.status.GetSumCurStat_Int(HP), 1000);
}

TEST_F(UnitStats, OnlyTheAvatarHasTheAccountsAbilities) {
    // Level n reads entry n - 1 of m_fLevelValue. HP at level 2 takes 25.9, which adds 25 as a
    // whole number, and a level of 0, as for ATK below, adds nothing.
    GiveRow<CharacterGrowTable>(STAT_IDX::HP).m_fLevelValue = {10, 25.9F};
    GiveRow<CharacterGrowTable>(STAT_IDX::MOVE_SPEED).m_fLevelValue = {0.25F};
    User().dicAbility = {{ToInt(STAT_IDX::HP), 2}, {ToInt(STAT_IDX::MOVE_SPEED), 1}, {ToInt(STAT_IDX::ATK), 0}};

    EXPECT_EQ(AddAvatar().Health(), 1025);
    EXPECT_EQ(Avatar().Stat(MOVE_SPEED), 0.25F);
    EXPECT_EQ(Friend(kZero).Health(), 1000);
}

TEST_F(UnitStats, TheBoughtShieldRevivalAndAttackSpeedTakeEffect) {
    GiveRow<CharacterGrowTable>(STAT_IDX::SHILD).m_fLevelValue = {50};
    GiveRow<CharacterGrowTable>(STAT_IDX::RESURRECTION).m_fLevelValue = {1};
    GiveRow<CharacterGrowTable>(STAT_IDX::ATK_SPEED).m_fLevelValue = {0.5F};
    User().dicAbility = {
        {ToInt(STAT_IDX::SHILD), 1}, {ToInt(STAT_IDX::RESURRECTION), 1}, {ToInt(STAT_IDX::ATK_SPEED), 1}};

    // The fixture placed its avatar before these abilities were set, so a new one has to take its
    // place to receive them.
    Players().RemoveAvatar();
    EXPECT_EQ(AddAvatar().Stat(SHILED_HP), 50);
    EXPECT_EQ(Avatar().Stat(AUTO_REVIVAL_COUNT), 1);
    EXPECT_EQ(Avatar().Speed(ATK_MOTION_SPEED), Friend(kZero).Speed(ATK_MOTION_SPEED) + 0.5F);
}

// Puts one attribute on a unit, checks the stat, and takes the same attribute off under the same
// source number. The last comparison is exact, so not even a rounding remainder may stay behind.
TEST_F(UnitStats, ASkillTakesOffExactlyWhatItPutOn) {
    Stats().m_fMoveSpeed = 4;
    Stats().m_fAtkSpeed = 2;
    struct Case {
        SKILL_ATTRIBUTE attribute;
        double value;
        eStatAttr stat;
        float expected;
    };
    using enum SKILL_ATTRIBUTE;
    // Some values are rates of the unit's own stat and others are plain amounts. DEFAULT_DAMAGE
    // 2550 adds 25.5 percent of 100, cut to 25, and the move speeds change 4 by half of itself, to
    // 6 or 2. HP_UP simply adds 300.
    for (const Case c : {Case{DEFAULT_DAMAGE, 2550, ATK, 125},
                         {ATTACK_RANGE, 2.9, RANGE, 4},
                         {CRITICAL_DAMAGE, 500, CRI, 500},
                         {HP_UP, 300, MAX_HP, 1300},
                         {ATTACK_MOTION_SEC, 0.5, ATK_MOTION_SPEED, 1.5F},
                         {ATK_DELAY_DOWN, 2500, ATK_DELAY, 1.5F},
                         {MOVE_SPEED_UP, 5000, MOVE_SPEED, 6},
                         {MOVE_SPEED_DOWN, 5000, MOVE_SPEED, 2}}) {
        SCOPED_TRACE(ToInt(c.attribute));
        Unit& unit = Friend(kZero, kOther);
        const float before = unit.Speed(c.stat);
        unit.GetUnitInfo().SetSkillAttribute({c.attribute, c.value}, Layer::SKILL, true, kSkill);
        EXPECT_FLOAT_EQ(unit.Speed(c.stat), c.expected);
        unit.GetUnitInfo().SetSkillAttribute({c.attribute, c.value}, Layer::SKILL, false, kSkill);
        EXPECT_EQ(unit.Speed(c.stat), before);
    }
}

TEST_F(UnitStats, HealingStopsAtTheMaximumAndLosingABonusDoesNotKill) {
    Unit& unit = Friend(kZero);
    // The message heals 3000 parts of ten thousand of the maximum, which is 300 of 1000. From 900
    // that stops at 1000, and a unit at 0 stays dead. The middle case alone may be off by one.
    for (const auto& [before, after] : {std::pair(900, 1000), {500, 800}, {0, 0}}) {
        unit.SetHealth(before);
        Tell(unit, Msg_Type::UNIT_SKILL_DOT_HEAL, 3000.0F);
        EXPECT_NEAR(unit.Health(), after, after == 800 ? 1 : 0);
    }

    unit.SetHealth(50);
    // Taking off 300 with 50 left would end at -250; the health is held at 1 instead.
    unit.GetUnitInfo().SetSkillAttribute({SKILL_ATTRIBUTE::HP_UP, 300}, Layer::SKILL, false, kSkill);
    EXPECT_EQ(unit.Health(), 1);
}

TEST_F(UnitStats, TheAvatarIsHealedAndBledBetweenStages) {
    Avatar().SetHealth(100);
    // 25.55 percent of 1000 is 255.5, of which 255 is added to the 100.
    Players().AddAvaterHP_Rate(2555);
    EXPECT_EQ(Avatar().Health(), 355);
    Players().AddAvaterHP_Rate(10000);
    // The avatar is at its full 1000 when the maximum falls by 20 percent, so its health has to
    // come down to 800 with it.
    Players().AddAvaterDefaultHP_Rate(-2000);
    EXPECT_EQ(Avatar().MaxHealth(), 800);
    EXPECT_EQ(Avatar().Health(), 800);
}

}  // namespace
}  // namespace VOzizevode
