/*
 * Checks how one attack is resolved in a running battle: avoidance, pushes, splash, sweep and
 * blasts. The fixture starts the battle, the tests place units by hand, strike through the battle
 * manager and compare the recorded hits, in order, with the expected ones. TakeHits yields the
 * hits since its previous call, so one test can check several strikes in turn.
 */
#include "Script/combat/BattleMgr.h"
#include "Script/combat/options/AttackOption_Summon.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;

class Attacks : public BattleTest {
protected:
    Attacks() { StartEndlessBattle(); }

    // Starts from the attacker's own record and overrides only the option fields, so a test can
    // vary one strike without editing the unit's tables.
    static BattleInfoPtr Shot(const Unit& attacker, eAttackOption option, float range = 0, float distance = 0) {
        BattleInfoPtr info = BattleMgr::CreateAttackerBattleInfo(attacker.ID(), attacker.GetUnitInfo());
        info->attackOption = option;
        info->attackOptionRange = range;
        info->attackOptionDistance = distance;
        return info;
    }
};

TEST_F(Attacks, AnAvoidedAttackShowsAZeroAndDoesNothing) {
    // A rate of the full scale makes the avoidance certain, so the result does not hang on the
    // roll.
    Edit<UnitLevelUpTable>(kFlyer).m_nAvoid = kRateScale;
    Unit& attacker = Friend({0, 0, 0});
    Unit& nimble = Enemy({0, 0, 1}, kFlyer);

    EXPECT_EQ(BattleMgr::Attack(attacker, nimble), eAttackResult::AVOID);
    EXPECT_EQ(BattleMgr::Attack(nimble, attacker), eAttackResult::SUCCESS);
    EXPECT_EQ(TakeHits(), (Hits{{&nimble, 0}, {&attacker, 100}}));
    EXPECT_EQ(nimble.Health(), 1000);
}

TEST_F(Attacks, OnlyADistancePushesAndItPushesBackwards) {
    AddAvatar();
    Unit& attacker = Friend({0, 0, 8});
    Unit& pushed = Enemy({2, 0, 0});
    Unit& still = Enemy({-2, 0, 0});

    // The distance alone moves the unit: NONE with 2 pushes it from z 0 to about -2, away from the
    // attacker at z 8, while KNOCKBACK with 0 leaves its target standing.
    BattleMgr::Attack(Shot(attacker, eAttackOption::NONE, 0, 2), pushed);
    BattleMgr::Attack(Shot(attacker, eAttackOption::KNOCKBACK), still);
    host.RunSeconds(0.5);
    EXPECT_NEAR(pushed.GetPosition().z, -2, 0.25);
    EXPECT_NEAR(still.GetPosition().z, 0, 0.01);
}

TEST_F(Attacks, AMeleeKnockBackPassesUnderAFlyerInSilence) {
    Edit<UnitLevelUpTable>(kSoldier).m_fAtkOptionDistance = 1;
    EXPECT_EQ(BattleMgr::Attack(Friend({0, 0, 0}), Enemy({0, 0, 1}, kFlyer)), eAttackResult::AVOID);
    // Unlike an ordinary avoided attack, this one does not even record a zero.
    EXPECT_EQ(TakeHits(), Hits{});
}

TEST_F(Attacks, ASplashHitsTheTeammatesInReachAndThenTheDefenderOnce) {
    Unit& attacker = Friend({0, 0, 1});
    Unit& before = Enemy({-1, 0, 2});
    Unit& defender = Enemy({0, 0, 2});
    Unit& after = Enemy({1.4, 0, 2});  // 0.9 from edge to edge
    // The flyer is near enough but not attackable from GROUND; the next unit is 2 away from the
    // defender and out of reach.
    Enemy({0, 0, 3}, kFlyer);
    Enemy({0, 0, 4});

    const auto info = Shot(attacker, eAttackOption::SPLASH, 1);
    info->attackableType = eAttackableType::GROUND;
    BattleMgr::Attack(info, defender);
    EXPECT_EQ(TakeHits(), (Hits{{&before, 100}, {&after, 100}, {&defender, 100}}));
}

TEST_F(Attacks, ASweepHitsWhatIsInFrontWhoeverItWasAimedAt) {
    Unit& attacker = Friend({0, 0, 0});
    Unit& behind = Enemy({0, 0, -1});
    EXPECT_EQ(BattleMgr::Attack(Shot(attacker, eAttackOption::RANGE), behind), eAttackResult::SUCCESS);
    EXPECT_EQ(TakeHits(), Hits{});

    // Only this unit is both in front and near enough, so it is hit although the aim is still the
    // one behind.
    Unit& ahead = Enemy({1, 0, 0.5});
    Enemy({0, 0, 4});
    BattleMgr::Attack(Shot(attacker, eAttackOption::RANGE), behind);
    EXPECT_EQ(TakeHits(), (Hits{{&ahead, 100}}));
}

TEST_F(Attacks, ABlastCannotBeAvoidedAndItsTypeBonusGrowsWithEachHit) {
    constexpr int kAirGroup = 5;
    // The bonus is 25.5 percent of 100 with the fraction dropped, so each flyer adds 25 to the
    // same record: 125, then 150. The walker is not in the group and takes the plain 100.
    GiveRow(SkillTable{.m_nindex = 1,
                       .m_nAPSkillType = SKILL_AP_TYPE::PASSIVE,
                       .m_nSkillType = SKILL_TYPE::SKILL_TYPE_ADD_DAMAGE,
                       .m_nATK = 2550,
                       .m_nGroupTarget = kAirGroup});
    Edit<UnitGradeTable>(kSoldier).m_nSkillTableIdx = {1};
    Edit<UnitLevelUpTable>(kFlyer).m_nAvoid = kRateScale;
    Unit& attacker = Friend({0, 0, 4.5});
    Unit& walker = Enemy({0, 0, 5});
    Unit& first = Enemy({1, 0, 5}, kFlyer);
    Unit& second = Enemy({-1, 0, 5}, kFlyer);
    Enemy({1.6, 0, 5});  // its centre is out of reach

    BattleMgr::TargetEmptyAttack(Shot(attacker, eAttackOption::NONE, 1.5), eTeamType::PLAYER, {0, 0, 5});
    EXPECT_EQ(TakeHits(), (Hits{{&walker, 100}, {&first, 125}, {&second, 150}}));
}

TEST_F(Attacks, ASummonBlastReachesItsRangeAndThrowsEnemiesOutwards) {
    AddAvatar();
    Unit& summoned = Friend({0, 0, 0});
    Unit& left = Enemy({-2, 0, 0});
    Unit& right = Enemy({2, 0, 0});
    Enemy({0, 0, 3});

    // A range of 2 takes in the units exactly 2 away but not the one at 3. The distance of 1 then
    // drives each away from the centre, towards x -3 and 3.
    AttackOption_Summon().Run(Shot(summoned, eAttackOption::NONE, 2, 1));
    EXPECT_EQ(TakeHits(), (Hits{{&left, 100}, {&right, 100}}));
    host.RunSeconds(0.5);
    EXPECT_LT(left.GetPosition().x, -2.7);
    EXPECT_GT(right.GetPosition().x, 2.7);
}

}  // namespace
}  // namespace Testing
