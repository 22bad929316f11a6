/*
 * Checks projectiles from firing to their end: what they hit on the way, where they land, how
 * volleys are spread in space and time, and when they leave the field. The tests give a row for a
 * form, fire it from a soldier at the origin, run the clock, then look at the recorded hits and at
 * the bodies still under the players' root. Two tests need no field and check the offsets of a
 * volley and the arc of a throw by their numbers alone.
 */
#include <set>

#include "Script/combat/BattleMgr.h"
#include "Script/combat/projectiles/Arc.h"
#include "Script/combat/projectiles/Volley.h"
#include "Script/units/entity/EntityMgr.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum eObjectActorFormType;

constexpr int kShot = 1;

class Projectiles : public BattleTest {
protected:
    Projectiles() {
        StartEndlessBattle();
        // This is the reach of a landing blast: units 1 away from the landing point are hit, a
        // unit 2 away is not.
        Edit<UnitLevelUpTable>(kSoldier).m_fAtkOptionRange = 1.5;
        shooter = &Friend({0, 0, 0});
    }

    // The aim comes from the shooter's automatic target here, while the overload below passes a
    // fixed point and no target record.
    void FireAt(Unit& target) {
        shooter->SetAutoTarget(&target);
        Players().ProjectileFire(shooter->ID(), kShot);
    }
    void FireAt(Vec3 point) { Players().ProjectileFire(shooter->ID(), kShot, 0, std::nullopt, point, nullptr); }

    // Finds the bodies by their tag among the children of the players' root, in child order, which
    // tests rely on when they index the result. Bodies that still wait unseen for their delay
    // count too. The pointers should be fetched again after frames have run, since a body may be
    // gone by then.
    static std::vector<Node*> InFlight() {
        std::vector<Node*> bodies;
        std::ranges::copy_if(Players().RootTransform()->Children(), std::back_inserter(bodies),
                             [](const Node* node) { return node->tag == "InGameObjects"; });
        return bodies;
    }

    Unit* shooter;
};

TEST(VolleyOffsets, LieSymmetricAndDoNotRepeatOnACircle) {
    using Offsets = std::vector<float>;
    EXPECT_EQ(GetIntervalPos(3, 2), (Offsets{-2, 0, 2}));
    EXPECT_EQ(GetIntervalPos(4, 1), (Offsets{-1.5, -0.5, 0.5, 1.5}));
    EXPECT_EQ(GetIntervalAngle(1, 90), Offsets{0});
    // Three shots leave two gaps, so 90 degrees gives steps of 45.
    EXPECT_EQ(GetIntervalAngle(3, 90), (Offsets{-45, 0, 45}));
    // The angle is held to 360 and divided by the count, not by the gaps: 360 / 4 = 90. With four
    // shots from -180 to 180 the first and the last would fly the same way.
    EXPECT_EQ(GetIntervalAngle(4, 500), (Offsets{-180, -90, 0, 90}));
    EXPECT_EQ(GetIntervalPos(-1, 1), Offsets{});
    EXPECT_EQ(GetIntervalAngle(0, 90), Offsets{});
}

TEST_F(Projectiles, AnArrowPassesFriendsAndThoseWhoAvoidAndEndsInItsFirstHit) {
    GiveProjectile(kShot, ARROW).m_nConditionIdx = ToInt(CONDITION_ATTRIBUTE::SLOW);
    GiveRow<ConditionTable>(CONDITION_ATTRIBUTE::SLOW).m_nRate = kRateScale + 1;
    Edit<UnitLevelUpTable>(kFlyer).m_nAvoid = kRateScale;
    Friend({0, 0, 1});
    // An invincible enemy neither records a hit nor stops the arrow.
    Enemy({0, 0, 2}).SetInvincibility(true);
    Unit& nimble = Enemy({0, 0, 3}, kFlyer);
    Unit& victim = Enemy({0, 0, 4});
    FireAt(Enemy({0, 0, 5}));

    host.RunSeconds(1);
    // The avoiding flyer shows a zero and lets the arrow pass; the victim at 4 ends it before it
    // reaches the unit it was aimed at.
    EXPECT_EQ(TakeHits(), (Hits{{&nimble, 0}, {&victim, 100}}));
    EXPECT_TRUE(victim.HasCondition(ToInt(CONDITION_ATTRIBUTE::SLOW)));
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(Projectiles, APiercingArrowAddsAProjectileAtEachHitAndAtTheWall) {
    // The long delay keeps the added projectiles on the field, where they can be counted, and
    // keeps them from adding hits of their own.
    GiveProjectile(2, ANIMATED).m_fReadyDelay = 99;
    auto& arrow = GiveProjectile(kShot, ARROW);
    arrow.m_nPenetrationYN = 1;
    arrow.m_nAddProjectile = 2;
    Unit& near = Enemy({0, 0, 3});
    Unit& far = Enemy({0, 0, 6});
    FireAt(near);

    host.RunSeconds(2);
    EXPECT_EQ(TakeHits(), (Hits{{&near, 100}, {&far, 100}}));
    // One projectile for each of the two hits and one for the wall near z 12, where the arrow
    // itself has ended.
    ASSERT_EQ(InFlight().size(), 3U);
    EXPECT_NEAR(InFlight().back()->Position().z, 12, 0.3);
}

TEST_F(Projectiles, ABombHitsTheOneItMeetsOrAllAroundItsLanding) {
    GiveProjectile(kShot, BOMB);
    Unit& left = Enemy({-1, 0, 6});
    Unit& right = Enemy({1, 0, 6});
    Enemy({2, 0, 6});

    FireAt(Vec3(0, 0, 6));
    host.RunSeconds(1.5);
    EXPECT_EQ(TakeHits(), (Hits{{&left, 100}, {&right, 100}}));

    // The unit at x 2 is only 1 away from this target, so a landing blast would take it as well. A
    // single hit shows that the bomb struck just the one it met.
    FireAt(right);
    host.RunSeconds(1.5);
    EXPECT_EQ(TakeHits(), (Hits{{&right, 100}}));
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(Projectiles, AnArcPeaksAtItsHeightAndStaysFiniteForATargetAboveIt) {
    const Arc arc({0, 1, 0}, {0, 0, 6}, Arc::kGravity, 2);
    // The rise from 1 to 2 takes sqrt(2 * 1 / g) seconds, so the arc must be at its peak then.
    EXPECT_NEAR(arc.At(std::sqrt(2 / Arc::kGravity)).y, 2, 1e-4);
    EXPECT_NEAR(glm::distance(arc.At(arc.ArrivalTime()), Vec3(0, 0, 6)), 0, 1e-4);

    // A target at height 9 lies above the peak of 2, so the arc ends at height 2 over the same
    // spot. Starting at 2 leaves no rise at all, the edge case where a root could turn invalid.
    for (const float from : {1.0F, 2.0F}) {
        const Arc tooHigh({0, from, 0}, {0, 9, 6}, Arc::kGravity, 2);
        EXPECT_NEAR(glm::distance(tooHigh.At(tooHigh.ArrivalTime()), Vec3(0, 2, 6)), 0, 0.01);
    }
    EXPECT_EQ(log.Count("cut short"), 2);
}

TEST_F(Projectiles, AFallingObjectWaitsUnseenAboveWhereTheTargetStood) {
    GiveProjectile(kShot, VERTICAL).m_fReadyDelay = 0.5;
    Unit& target = Enemy({2, 0, 6});
    FireAt(target);
    // The target steps aside after the shot, yet the body stays above x 2. The landing still hits,
    // because 1 is within the reach of 1.5.
    target.SetPosition({3, 0, 6});

    // Just before the delay of 0.5 ends the body is in place but its child is inactive; at 0.65 it
    // shows.
    host.RunSeconds(0.45);
    EXPECT_EQ(InFlight().at(0)->Position(), Vec3(2, 5, 6));
    EXPECT_FALSE(InFlight().at(0)->Child(0)->IsActiveSelf());
    host.RunSeconds(0.2);
    EXPECT_TRUE(InFlight().at(0)->Child(0)->IsActiveSelf());
    host.RunSeconds(0.5);
    EXPECT_EQ(TakeHits(), (Hits{{&target, 100}}));
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(Projectiles, AnAreaStrikeLandsOnceAfterItsDelayButNotDuringAPause) {
    GiveProjectile(kShot, ANIMATED).m_fReadyDelay = 0.5;
    Unit& target = Enemy({2, 0, 6});
    FireAt(target);

    InGame().Pause();
    host.RunSeconds(1);
    InGame().Resume();
    // The paused second must not count towards the delay, so 0.45 seconds after resuming nothing
    // has landed yet.
    host.RunSeconds(0.45);
    EXPECT_EQ(TakeHits(), Hits{});
    host.RunSeconds(1);
    EXPECT_EQ(TakeHits(), (Hits{{&target, 100}}));
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(Projectiles, AHomingShotHurtsNobodyAndLeavesWithItsTarget) {
    GiveProjectile(kShot, TRACE);
    Enemy({0, 0, 1});
    Unit& target = Enemy({0, 0, 8});
    // Fires with a record that names the target, since this form follows a unit and not a point,
    // and makes sure the shot is still under way.
    const auto chase = [&] {
        const auto info =
            BattleMgr::CreateBattleInfo(shooter->ID(), shooter->GetUnitInfo(), target.ID(), target.GetUnitInfo());
        Players().ProjectileFire(shooter->ID(), kShot, 0, std::nullopt, std::nullopt, info);
        host.RunSeconds(0.3);
        ASSERT_EQ(InFlight().size(), 1U);
    };

    chase();
    // The shot must follow to the new place and vanish there; the enemy at z 1 stands in its way
    // and is not hurt.
    target.SetPosition({5, 0, 8});
    host.RunSeconds(1);
    EXPECT_TRUE(InFlight().empty());

    chase();
    Players().ResetPlayers();
    host.RunFrames(2);
    EXPECT_TRUE(InFlight().empty());
    EXPECT_EQ(TakeHits(), Hits{});
}

TEST_F(Projectiles, AVolleyStandsSideBySideOrFansOut) {
    auto& row = GiveProjectile(kShot, ARROW);
    row.m_nProjectileValue = 2;
    row.m_fObjectDirectionValue = 1;
    FireAt(Vec3(0, 1, 5));
    // Offsets of -0.5 and 0.5 put the first shot at x 0.5 and the second at -0.5 when firing along
    // z.
    EXPECT_EQ(InFlight().at(0)->Position(), Vec3(0.5, 1, 0));
    EXPECT_EQ(InFlight().at(1)->Position(), Vec3(-0.5, 1, 0));

    // Clears the first volley so that the indexes below mean the new one.
    Players().ResetObjects();
    row.m_nObjectDirectionType = eObjectActorDirectionType::ANGLE;
    row.m_fObjectDirectionValue = 180;
    FireAt(Vec3(5, 1, 0));
    // A fan of 180 degrees turns the two shots 90 to either side of the x direction, which is
    // straight along z and back.
    EXPECT_NEAR(InFlight().at(0)->Forward().z, 1, 1e-4);
    EXPECT_NEAR(InFlight().at(1)->Forward().z, -1, 1e-4);
}

TEST_F(Projectiles, BombsAndSpotsLandWhereTheirPatternSays) {
    using enum eObjectActorDirectionType;
    struct Case {
        eObjectActorFormType form;
        eObjectActorDirectionType pattern;
        float spread;
        Vec3 first;
        Vec3 second;
    };
    // A bomb in a fan keeps its throw of 4 and turns it 90 degrees to each side; side by side, the
    // bombs land 1 left and right of the aim. The ANIMATED spots lie around the origin instead of
    // the aim, and in the opposite order.
    for (const Case c : {Case{BOMB, ANGLE, 180, {4, 0, 0}, {-4, 0, 0}},
                         {BOMB, MULTI, 2, {1, 0, 4}, {-1, 0, 4}},
                         {ANIMATED, MULTI, 2, {-1, 0, 0}, {1, 0, 0}},
                         {ANIMATED, ANGLE, 180, {-1, 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << ToInt(c.form) << " in pattern " << ToInt(c.pattern));
        auto& row = GiveProjectile(kShot, c.form);
        row.m_nProjectileValue = 2;
        row.m_nObjectDirectionType = c.pattern;
        row.m_fObjectDirectionValue = c.spread;
        Players().ProjectileFire(shooter->ID(), kShot, 0, kZero, Vec3(0, 0, 4), nullptr);

        std::vector<Node*> bodies = InFlight();
        std::array<Vec3, 2> last{};
        // Stops as soon as one body is gone, which leaves the positions from the last frame in
        // which both were there.
        for (; bodies.size() == last.size(); bodies = InFlight()) {
            last = {bodies[0]->Position(), bodies[1]->Position()};
            host.RunFrames();
        }
        EXPECT_LT(glm::distance(last[0], c.first), 0.3F);
        EXPECT_LT(glm::distance(last[1], c.second), 0.3F);
        Players().ResetObjects();
    }
}

TEST_F(Projectiles, RandomVolleysSwingFromSideToSideWithinTheirBounds) {
    auto& row = GiveProjectile(kShot, ARROW);
    row.m_nATKCount = 600;
    row.m_nRandomYN = 1;
    FireAt(Vec3(0, 1, 1e5));  // So far away that the jitter of the aim does not show.

    // The turns that followed one to the left (-1), none, or one to the right.
    std::map<int, std::set<int>> turnsAfter;
    int side = 0;
    for (const Node* arrow : InFlight()) {
        const auto turn = static_cast<int>(std::lround(glm::degrees(std::asin(arrow->Forward().x))));
        turnsAfter[side].insert(turn);
        side = glm::sign(turn);
    }
    const auto bounds = [&](int after) { return std::pair(*turnsAfter[after].begin(), *turnsAfter[after].rbegin()); };
    // After a turn to the right the next may still go up to 8 to the right, but after one to the
    // left it goes at least 10 to the right.
    EXPECT_EQ(bounds(1), std::pair(-20, 8));
    EXPECT_EQ(bounds(-1), std::pair(10, 20));
    EXPECT_LE(std::max(-bounds(0).first, bounds(0).second), 10);
}

TEST_F(Projectiles, VolleysKeepTheirTimesAndStopWithTheirAttacker) {
    auto& row = GiveProjectile(kShot, ARROW);
    // Arrows without speed stay where they were fired, so the bodies can simply be counted.
    row.m_nMoveSpeed = 0;
    row.m_nATKCount = 3;
    row.m_fCountDelaySec = 0.5;
    row.m_nProjectileValue = 2;
    row.m_nProjectileOrder = 1;
    row.m_fProjectileOrderDelay = 0.25;

    FireAt(Vec3(0, 1, 5));
    // Three volleys start 0.5 apart and each fires its second arrow 0.25 after the first, so
    // arrows are due at 0, 0.25, 0.5, 0.75, 1 and 1.25. The counts are taken at 0, 0.3 and 0.6.
    for (const std::size_t expected : {1, 2, 3}) {
        EXPECT_EQ(InFlight().size(), expected);
        host.RunSeconds(0.3);
    }
    // At 0.9 four arrows are out. Removing the attacker cancels the two still due but leaves those
    // already fired.
    Players().ResetPlayers();
    host.RunSeconds(1);
    EXPECT_EQ(InFlight().size(), 4U);
}

TEST_F(Projectiles, AMissingRowOrTemplateLeavesNothingOnTheField) {
    FireAt(Vec3(0, 1, 5));
    EXPECT_EQ(log.Count("ObjectActorTable Load Error : 1"), 1);

    GiveProjectile(kShot, VERTICAL).m_szResourceName = "Nothing";
    FireAt(Enemy({0, 0, 5}));
    EXPECT_EQ(log.Count("has no template"), 1);
    // A shot that finds no template must not leave its entity registered either.
    EXPECT_EQ(EntityMgr::Instance().GetEntityFromID(ToInt(eEntityIndex::OBJECT) + 1), nullptr);
}

}  // namespace
}  // namespace Testing
