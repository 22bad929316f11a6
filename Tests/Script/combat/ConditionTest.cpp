/*
 * Checks the timed conditions of a unit: whether they take hold, how long they last, and what they
 * change and give back. Each test adds a table row, applies the condition by its id, runs the
 * clock and reads the unit's state.
 */
#include "Engine/animation/Animation.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum CONDITION_ATTRIBUTE;

class Conditions : public BattleTest {
protected:
    Conditions() {
        StartEndlessBattle();
        AddAvatar();
    }

    static ConditionTable& GiveCertain(CONDITION_ATTRIBUTE id, int seconds) {
        // One above the full scale wins the roll whatever it yields. The row comes back by
        // reference, so a test can still change it after the first use.
        return GiveRow(ConditionTable{.m_nindex = ToInt(id), .m_nRate = kRateScale + 1, .m_nDurationSec = seconds});
    }
};

TEST_F(Conditions, NeedARowAndAWonRoll) {
    Unit& unit = Enemy({0, 0, 0});
    GiveCertain(STUN, 1).m_nRate = 0;
    // STUN has a row but no chance, SLOW has no row at all.
    for (const auto id : {STUN, SLOW}) {
        unit.ApplyCondition(ToInt(id));
        EXPECT_FALSE(unit.HasCondition(ToInt(id)));
    }
}

TEST_F(Conditions, AStunOrShockHoldsTheUnitAndASecondStartsItAgain) {
    Unit& unit = Enemy({0, 0, 0});
    for (const auto id : {STUN, SHOCK}) {
        GiveCertain(id, 2);
        unit.ApplyCondition(ToInt(id));
        host.RunSeconds(1.5);
        unit.ApplyCondition(ToInt(id));
        // The second start at 1.5 moves the end from 2 to 3.5 seconds, so the unit is still held
        // at 3.4 and free at 3.6.
        host.RunSeconds(1.9);
        EXPECT_TRUE(unit.IsStun());
        host.RunSeconds(0.2);
        EXPECT_FALSE(unit.IsStun());
    }
}

TEST_F(Conditions, ASlowTakesItsShareOfTheSpeedAndGivesItBack) {
    GiveCertain(SLOW, 1).m_nMoveSpeedDown = 3000;
    Edit<UnitLevelUpTable>(kSoldier).m_fMoveSpeed = 2;
    Unit& unit = Enemy({0, 0, 0});

    unit.ApplyCondition(ToInt(SLOW));
    // 3000 is 30 percent of the rate scale, so 2 becomes 2 * 0.7 = 1.4.
    EXPECT_FLOAT_EQ(unit.Speed(eStatAttr::MOVE_SPEED), 1.4F);
    host.RunSeconds(1.1);
    EXPECT_EQ(unit.Speed(eStatAttr::MOVE_SPEED), 2);
}

TEST_F(Conditions, ASlowLeavesNoClipSlowThatTheUnitHasLeftMeanwhile) {
    GiveCertain(SLOW, 1).m_fAtkMotionSec = -0.5F;
    Unit& unit = Avatar();
    const AnimationState& idle = *unit.GetAnimationComponent()->GetState("idle");

    unit.ApplyCondition(ToInt(SLOW));
    EXPECT_EQ(idle.speed, 0.5F);
    // The stun comes while the slow still runs, so its end has to restore the idle clip and not
    // just whichever clip plays by then.
    unit.SetStun(true);
    host.RunSeconds(1.1);
    EXPECT_EQ(idle.speed, 1);
}

TEST_F(Conditions, BurningTicksEachSecondButNotAtItsEnd) {
    auto& fire = GiveCertain(DOT_FIRE, 5);
    fire.m_fTicSec = 1;
    fire.m_nFireDotDamage = 7;
    Unit& unit = Enemy({0, 0, 0});

    unit.ApplyCondition(ToInt(DOT_FIRE));
    host.RunSeconds(2.5);
    EXPECT_EQ(unit.Health(), 1000 - 2 * 7);
    // Ticks at 1 and 2 seconds cost 14. Starting again at 2.5 also restarts the tick, so nothing
    // falls due by 3.4. The new run then ticks four times, at its seconds 1 to 4 but not at 5,
    // which makes six in all.
    unit.ApplyCondition(ToInt(DOT_FIRE));
    host.RunSeconds(0.9);
    EXPECT_EQ(unit.Health(), 1000 - 2 * 7);
    host.RunSeconds(10);
    EXPECT_EQ(unit.Health(), 1000 - 6 * 7);

    fire.m_fTicSec = 0;
    unit.ApplyCondition(ToInt(DOT_FIRE));
    host.RunSeconds(1);
    EXPECT_EQ(unit.Health(), 1000 - 6 * 7);
    EXPECT_EQ(log.Count("no tick time"), 1);
}

}  // namespace
}  // namespace Testing
