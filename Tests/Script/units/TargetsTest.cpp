/*
 * Checks whom a unit picks as its target and whom an area or a cone covers. Most cases place a few
 * units at chosen distances from a searcher and ask PlayerMgr for the result, then move, kill or
 * shield one of them and ask again. Widths matter, because several searches measure between the
 * edges of units and not their centres. Where order or a tie decides, the tests fix that too, so a
 * change to how units are stored or walked through can show up here.
 */
#include "Script/units/kinds/Nexus.h"
#include "Tests/Script/units/UnitsTest.h"

namespace VOzizevode {
namespace {

using Targets = UnitsTest;

TEST_F(Targets, RangesRunFromEdgeToEdgeAndTiesHaveTheirOrder) {
    Unit& seeker = Friend(kZero);
    Unit& older = Enemy({3, 0, 0});
    Unit& newer = Enemy({-3, 0, 0});
    // The centres are 3 apart and the two units' widths take off 0.5.
    EXPECT_EQ(PlayerMgr::GetDistance(seeker, older), 2.5F);
    // Both enemies are equally near. FindTargetObject keeps the first it met, while
    // FindShortDistanceUnit ends with the last of the list.
    EXPECT_EQ(Players().FindTargetObject(seeker), &older);
    EXPECT_EQ(PlayerMgr::FindShortDistanceUnit(UnitList{&older, &newer}, seeker), &newer);
    // At exactly 2.5 the count includes a unit, but CheckDistance already says no.
    EXPECT_EQ(Players().GetTargetAroundUnitCount(seeker.ID(), 2.5F), 2);
    EXPECT_FALSE(PlayerMgr::CheckDistance(seeker, older, 2.5F));

    older.SetInvincibility(true);
    Players().DieVarur(newer.ID());
    EXPECT_EQ(Players().FindTargetObject(seeker), nullptr);
}

TEST_F(Targets, APreferredKindOrGroupGoesBeforeTheNearest) {
    Base().m_nAttackableType = eAttackableType::GROUND;
    Unit& seeker = Friend(kZero, kOther);
    Unit& flyer = Enemy({0, 0, 1}, kFlyer);
    Unit& soldier = Enemy({0, 0, 2});
    Unit& nexus = Enemy({0, 0, 9}, kNexus);
    struct Case {
        int id, group;
        Unit* expected;
    };
    // The flyer is nearest, but this seeker attacks the ground, so without a preference it takes
    // the soldier. A wanted kind or group overrides that and brings in the flyer. When a kind is
    // given the group is not consulted: with no kBoss on the field, group 4 does not lead to the
    // nexus, and the choice falls back to the soldier.
    for (const Case c : {Case{0, 0, &soldier},
                         {kFlyer, 4, &flyer},
                         {kBoss, 4, &soldier},
                         {0, 3, &flyer},
                         {0, 4, &nexus},
                         {0, 2, &soldier}}) {
        EXPECT_EQ(Players().FindTargetObjectToCommonMode(seeker, c.id, c.group), c.expected) << c.id << ' ' << c.group;
    }
}

TEST_F(Targets, AnEnemyTakesTheAvatarOnlyWhenItIsNearer) {
    Unit& enemy = Enemy(kZero);
    Unit& soldier = Friend({4, 0, 0});
    Avatar().SetPosition({0, 0, 4.5F});
    EXPECT_EQ(Players().FindTargetObject(enemy), &soldier);
    // By centres the soldier would still be nearer, 4 against 4.3. The avatar's greater width
    // makes up the 0.3, though not the 0.5 of the earlier position.
    Avatar().SetPosition({0, 0, 4.3F});  // it is wider than the soldier
    EXPECT_EQ(Players().FindTargetObject(enemy), &Avatar());
}

TEST_F(Targets, InANexusStageWhoeverSeesNobodyMarchesOnTheNexus) {
    InGame().stageMode = eStageGameMode::NEXUS;
    Stats().m_fCharacterAtKSight = 2;
    Unit& enemy = Enemy(kZero, kOther);
    Unit& nexus = Friend({0, 0, -9}, kNexus);
    Avatar().SetPosition({4, 0, 0});
    // The range of 3 limits the search for the avatar but not the march, since the nexus is found
    // 9 away.
    EXPECT_EQ(Players().FindTargetObjectToNexusMode(enemy, 3, 0, 0), &nexus);
    EXPECT_EQ(Players().FindTargetObjectToNexusMode(enemy, 4, 0, 0), &Avatar());

    // One with a preference notices the avatar only from nearby.
    EXPECT_EQ(Players().FindTargetObjectToNexusMode(enemy, 9, kBoss, 0), &nexus);
    // With a preferred kind the unit's own sight of 2 decides about the avatar, and not the 9
    // passed in.
    Avatar().SetPosition({2, 0, 0});
    EXPECT_EQ(Players().FindTargetObjectToNexusMode(enemy, 9, kBoss, 0), &Avatar());
}

TEST_F(Targets, AreasAndConesListTheAvatarLast) {
    Unit& enemy = Enemy(kZero);
    Avatar().SetPosition({0, 0, 2});
    Unit& beside = Friend({2, 0, 0.1F});
    Unit& behind = Friend({0, 0, -2});
    // The team passed is the searcher's own; the units listed are its opponents.
    const auto cone = [&](float angle) { return Players().FindAngleTarget(eTeamType::ENEMY, enemy, 2, angle); };
    EXPECT_EQ(cone(0), UnitList{});
    EXPECT_EQ(cone(90), UnitList{&Avatar()});
    // Even at 360 the unit straight behind is left out.
    EXPECT_EQ(cone(360), (UnitList{&beside, &Avatar()}));
    // Here the centres count: the unit beside is slightly more than 2 away and is missing, while
    // those at exactly 2 are in.
    EXPECT_EQ(Players().GetPositionAroundUnitList(eTeamType::ENEMY, kZero, 2), (UnitList{&behind, &Avatar()}));
    EXPECT_EQ(Players().GetTargetAroundTeamUnitList(behind.ID(), 1), UnitList{&behind});

    // A dead searcher finds nobody, however wide the range.
    enemy.SetHealth(0);
    EXPECT_EQ(Players().GetTargetAroundUnitList(enemy.ID(), 9), UnitList{});
}

}  // namespace
}  // namespace VOzizevode
