/*
 * Checks the skills of units and the abilities of the avatar: when a skill may be used, whom it
 * hits and how hard, and how bonuses, shields and cool times start and end. The first fixture
 * gives one skill row and lets a unit learn it, and the tests then call the skill's steps
 * themselves; passive skills are instead put on the soldier's grade and run with the clock. The
 * second fixture adds an avatar and lets the run take abilities, which the skill manager applies
 * at the start of a battle. Most expected values follow from a base attack of 100 and a health of
 * 1000, with rates in ten-thousandths and fractions dropped.
 */
#include "Script/combat/skills/Skill_Active.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SKILL_TYPE;

constexpr int kSkill = 1;

class Skills : public BattleTest {
protected:
    Skills() { StartEndlessBattle(); }

    static SkillMgr& Manager() { return InGame().SkillMgr(); }

    // The index is the same for each call, so a later call in a test takes the place of the
    // earlier row.
    static SkillTable& GiveSkill(SKILL_TYPE type, SKILL_AP_TYPE use = SKILL_AP_TYPE::ACTIVE) {
        return GiveRow(
            SkillTable{.m_nindex = kSkill, .m_nAPSkillType = use, .m_nSkillType = type, .m_fOptionRange = 3});
    }
    /// A passive that every soldier made from now on has.
    static SkillTable& GivePassive(SKILL_TYPE type) {
        Edit<UnitGradeTable>(kSoldier).m_nSkillTableIdx = {kSkill};
        return GiveSkill(type, SKILL_AP_TYPE::PASSIVE);
    }
    /// The skill is in none of the owner's slots, so only the test uses it.
    Skill_Active& Learn(Unit& owner, Unit* target = nullptr) {
        owner.SetAutoTarget(target);
        Skill* skill = Manager().GetSkill(Manager().CreateSkill(owner, kSkill, 1));
        host.RunFrames();
        // The cast to a reference throws if the row did not yield an active skill, so a wrong row
        // fails the test here and not later.
        return dynamic_cast<Skill_Active&>(*skill);
    }
};

TEST_F(Skills, TheManagerCountsKeysByRunAndChoosesTheFirstThatIsPossible) {
    Unit& unit = Friend({0, 0, 0});
    GiveSkill(SKILL_PROVOKE);
    GiveRow(SkillTable{.m_nindex = 2, .m_nAPSkillType = SKILL_AP_TYPE::PASSIVE});
    GiveRow(SkillTable{.m_nindex = 3, .m_nSkillType = SKILL_PROVOKE, .m_nAniStartName = 1, .m_nAniEndName = 2});
    EXPECT_EQ(Manager().CreateSkill(unit, 0, 1), -1);
    const std::array keys{Manager().CreateSkill(unit, 2, 1), Manager().CreateSkill(unit, 1, 1),
                          Manager().CreateSkill(unit, 3, 1)};
    // The failed creation above returned -1 without using up a key, so counting starts at 1000000.
    EXPECT_EQ(keys, (std::array{1000000, 1000001, 1000002}));
    host.RunFrames();

    // The first key belongs to a passive skill, which cannot be chosen, so the second wins
    // although the third would also do.
    const Ref<Skill> chosen = Manager().GetSkill(keys, unit);
    EXPECT_EQ(chosen.Get(), Manager().GetSkill(keys[1]));
    EXPECT_EQ(Manager().GetActiveSkillActionID(keys[0]), ActionID{});
    EXPECT_EQ(Manager().GetActiveSkillActionID(keys[1]), ActionID::ACTION_SKILL_PROVOKE);
    // The row with a start and an end clip begins with the ready action instead of the action of
    // its type.
    EXPECT_EQ(Manager().GetActiveSkillActionID(keys[2]), ActionID::ACTION_SKILL_READY);

    // Ending the manager destroys its skills, which empties the reference held here, and starts
    // the keys again from the beginning.
    Manager().Terminate();
    EXPECT_FALSE(chosen);
    EXPECT_EQ(Manager().CreateSkill(unit, 1, 1), 1000000);
}

TEST_F(Skills, EachKindHasItsOwnReachAndCompany) {
    using enum SKILL_CONDITION_TYPE;
    struct Case {
        SKILL_TYPE type;
        SKILL_CONDITION_TYPE condition;
        float distance;
        bool possible;
    };
    // Its range is 2 and the skill's 3; it has one friend at its side.
    Unit& unit = Friend({0, 0, 0});
    Friend({1, 0, 0});
    Unit& target = Enemy({0, 0, 1});
    // A strike reaches 4, beyond both ranges. The plural conditions fail because there is just one
    // enemy and one friend. Haste looks only for company, so a distance of 9 does not matter, and
    // the summon is refused even at 1.
    for (const Case c : {Case{SKILL_STRIK, NONE, 4, true},
                         {SKILL_STRIK, NONE, 4.25, false},
                         {SKILL_STRIK, ENEMY, 4, false},
                         {SKILL_SELFBOMB, ENEMY, 2, true},
                         {SKILL_SELFBOMB, ENEMYS, 2, false},
                         {SKILL_SELFBOMB, NONE, 3, true},
                         {SKILL_BREATH, NONE, 3, false},
                         {SKILL_WHEELWIND, NONE, 2, false},
                         {SKILL_WHEELWIND, NONE, 1.75, true},
                         {SKILL_HASTE, MYTEAM, 9, true},
                         {SKILL_HASTE, MYTEAMS, 9, false},
                         {SKILL_SUMMON, NONE, 1, false}}) {
        SCOPED_TRACE(testing::Message() << ToInt(c.type) << " at " << c.distance);
        GiveSkill(c.type).m_nSkillConditionType = c.condition;
        // The distances are measured from edge to edge; the extra 0.5 makes up for the two bodies.
        target.SetPosition({0, 0, c.distance + 0.5F});
        EXPECT_EQ(Learn(unit, &target).SkillPossible(unit), c.possible);
    }
}

TEST_F(Skills, AMissedBlowStillStartsTheCoolTimeWhichRunsDuringAPause) {
    auto& row = GiveSkill(SKILL_RANGEATTACK);
    row.m_nCoolTime = 2;
    row.m_nATK = 5550;
    Unit& unit = Friend({0, 0, 0});
    // From edge to edge this is 3.1, just outside the range of 3, so the first blow misses.
    Unit& target = Enemy({0, 0, 3.6});
    Skill& skill = Learn(unit, &target);

    skill.Attack();
    // Now the target is well in reach, so only the cool time can be the reason for the refusal.
    target.SetPosition({0, 0, 1});
    EXPECT_FALSE(skill.SkillPossible(unit));
    InGame().Pause();
    host.RunSeconds(2.1);
    EXPECT_TRUE(skill.SkillPossible(unit));
    skill.Attack();
    // 55.5 percent of 100 adds 55. The single entry also shows that the first blow hit nothing.
    EXPECT_EQ(TakeHits(), (Hits{{&target, 155}}));
}

TEST_F(Skills, AStrikeHitsAllAroundItsAimCritically) {
    GiveSkill(SKILL_STRIK).m_nATK = 5000;
    Edit<UnitLevelUpTable>(kSoldier).m_nCri = 5001;
    Unit& unit = Friend({0, 0, 0});
    Unit& fled = Enemy({0, 0, 4});
    Unit& first = Enemy({1, 0, 4});
    Unit& second = Enemy({0, 0, 6});
    Skill& skill = Learn(unit, &fled);

    // This fixes the aim at z 4. The target leaves before the blow, which must still fall there
    // and hit the units 1 and 2 away from it.
    skill.SkillSetting();
    fled.SetPosition({0, 0, 9});
    skill.Attack();
    // 100 plus 50 percent is 150, and the critical hit makes it 150 * 1.5 = 225.
    EXPECT_EQ(TakeHits(), (Hits{{&first, 225}, {&second, 225}}));
}

TEST_F(Skills, ABreathGrowsWithEachTickUpToItsMaximum) {
    auto& row = GiveSkill(SKILL_BREATH);
    row.m_nMinATK = 100;
    row.m_nMaxATK = 500;
    row.m_fArrivalSec = 2.9F;
    row.m_fATKTicSec = 0.5;
    // The breath deals 1900 in all, more than the usual health of 1000, and the target has to live
    // to the last tick.
    Edit<UnitLevelUpTable>(kSoldier).m_nHp = 9000;
    Unit& target = Enemy({0, 0, 2});
    Skill_Active& skill = Learn(Friend({0, 0, 0}), &target);

    skill.SetStart();
    for (int frame = 0; frame < 160; ++frame) {
        host.RunFrames();
        if (skill.CheckAttackTick()) skill.BreathAttack();
    }
    // The damage starts at 100 and gains 100 before each strike, so the first tick deals 200; the
    // fifth is held at the maximum of 500.
    EXPECT_EQ(TakeHits(), (Hits{{&target, 200}, {&target, 300}, {&target, 400}, {&target, 500}, {&target, 500}}));

    // Without a tick time no tick falls due, but a direct attack still strikes once. The roles are
    // swapped here: the former target breathes at the other unit.
    row.m_fATKTicSec = 0;
    Skill_Active& broken = Learn(target, Players().GetPlayerList().back());
    EXPECT_FALSE(broken.CheckAttackTick());
    broken.Attack();
    EXPECT_EQ(TakeHits().size(), 1U);
}

TEST_F(Skills, AWhirlwindHitsAllRoundAndLeavesItsOwnersAttackAsItWas) {
    auto& row = GiveSkill(SKILL_WHEELWIND);
    row.m_nATK = 2550;
    row.m_fDurationSec = 1;
    Unit& unit = Friend({0, 0, 0});
    Unit& ahead = Enemy({0, 0, 2});
    Unit& behind = Enemy({1, 0, -2});
    Skill& skill = Learn(unit, &ahead);

    skill.RegisteSkill();
    skill.Attack();
    EXPECT_EQ(TakeHits(), (Hits{{&ahead, 125}, {&behind, 125}}));
    // The bonus ends with the duration of 1 second, and the attack must be back at exactly 100.
    host.RunSeconds(1.5);
    EXPECT_EQ(unit.Stat(eStatAttr::ATK), 100);
}

TEST_F(Skills, ARushThatIsCutShortDoesNotStackItsBonus) {
    GiveSkill(SKILL_RUSH).m_nATK = 2550;
    Unit& unit = Friend({0, 0, 0});
    Skill& skill = Learn(unit);

    skill.ApplyStatus();
    // The second call stands for a rush started again before its release. The bonus must stay at
    // 25 and not grow to 50.
    skill.ApplyStatus();
    EXPECT_EQ(unit.Stat(eStatAttr::ATK), 125);
    skill.ReleaseStatus();
    // Releasing and then destroying must take the bonus away once; twice would leave 75.
    skill.Destroy();
    EXPECT_EQ(unit.Stat(eStatAttr::ATK), 100);
}

TEST_F(Skills, AShieldLastsWholeSecondsAlsoWhenItIsRaisedAgain) {
    auto& row = GiveSkill(SKILL_SHIELD);
    row.m_nHp = 2555;
    row.m_fDurationSec = 2.7F;
    Unit& unit = Friend({0, 0, 0});
    Skill& skill = Learn(unit);

    skill.Attack();
    // 25.55 percent of 1000 is 255.5, of which 255 remain. The shield is a value of its own and
    // does not raise the maximum health.
    EXPECT_EQ(unit.Stat(eStatAttr::SHILED_HP), 255);
    EXPECT_EQ(unit.MaxHealth(), 1000);
    EXPECT_FALSE(skill.SkillPossible(unit));
    // Breaks the shield by hand, so that the second one is raised from nothing.
    unit.GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::SHILED_HP, 0, 0);
    skill.Destroy();

    skill.Attack();
    // The 2.7 seconds count as 2 whole ones: the shield is up at 1.9 and gone at 2.1.
    host.RunSeconds(1.9);
    EXPECT_TRUE(unit.GetUnitInfo().IsShield());
    host.RunSeconds(0.2);
    EXPECT_FALSE(unit.GetUnitInfo().IsShield());
}

TEST_F(Skills, ABuffCastTwiceLastsLongerButIsNotDoubled) {
    auto& row = GiveSkill(SKILL_ATKUP);
    row.m_nTargetType = SKILL_TARGET_TYPE::TARGET_MEMBER_RANGE;
    row.m_nATK = 2550;
    row.m_fDurationSec = 2;
    Unit& ally = Friend({1, 0, 0});
    Unit& nexus = Friend({-1, 0, 0}, kNexus);
    Skill& skill = Learn(Friend({0, 0, 0}));
    // Counted after learning, so the skill itself is included and only what the casts leave behind
    // would make a difference at the end.
    const std::size_t objects = ObjectTable::LiveCount();

    skill.Attack();
    host.RunSeconds(1.5);
    skill.Attack();
    host.RunSeconds(1.5);
    // At 3 seconds the first cast would have ended, but the second, made at 1.5, keeps the bonus
    // until 3.5. It is still 25, and the nexus gets none although it stands in range.
    EXPECT_EQ(ally.Stat(eStatAttr::ATK), 125);
    EXPECT_EQ(nexus.Stat(eStatAttr::ATK), 100);
    host.RunSeconds(0.6);
    EXPECT_EQ(ally.Stat(eStatAttr::ATK), 100);
    EXPECT_EQ(ObjectTable::LiveCount(), objects);
}

TEST_F(Skills, AHealActsAtOnceAndEachSecondButNeverOnTheAvatar) {
    auto& row = GiveSkill(SKILL_HEAL);
    row.m_nTargetType = SKILL_TARGET_TYPE::TARGET_MEMBER_RANGE;
    row.m_nHealPer = 1005;
    row.m_fDurationSec = 3.5;
    Unit& healer = Friend(AddAvatar().GetPosition() + kForward);
    healer.SetHealth(100);
    Avatar().SetHealth(100);

    Learn(healer).Attack();
    EXPECT_EQ(healer.Health(), 200);
    host.RunSeconds(6);
    // Each heal gives 10.05 percent of 1000, so 100. One comes at once and three more at 1, 2 and
    // 3 seconds, since a duration of 3.5 has no room for a fourth: 100 + 4 * 100 = 500.
    EXPECT_EQ(healer.Health(), 500);
    EXPECT_EQ(Avatar().Health(), 100);
}

TEST_F(Skills, ATransformShotTurnsItsCountOfOrdinaryUnitsForAWhile) {
    GiveProjectile(1, eObjectActorFormType::TRACE);
    auto& row = GiveSkill(SKILL_TARGET_TRANSFORM);
    row.m_nUnitBaseIdx = kFlyer;
    row.m_nTargetCount = 2;
    row.m_nObjectActorIdx = 1;
    row.m_fDurationSec = 2;
    // The boss is as near to the aim as the third unit but is passed over, and the last one is
    // left because the count of 2 is used up.
    const std::array group{&Enemy({-1, 0, 3}, kBoss), &Enemy({0, 0, 3}), &Enemy({1, 0, 3}), &Enemy({2, 0, 3})};
    const auto transformed = [&] {
        std::string marks;
        for (const Unit* unit : group) marks += unit->IsTransformed() ? 'x' : '-';
        return marks;
    };

    Learn(Friend({0, 0, 0}), group[1]).Attack();
    host.RunSeconds(1);
    EXPECT_EQ(transformed(), "-xx-");
    host.RunSeconds(2);
    EXPECT_EQ(transformed(), "----");
}

TEST_F(Skills, RandomDropsShareOneRaisedRecord) {
    GiveProjectile(1, eObjectActorFormType::ANIMATED);
    // With so wide a reach each drop hits wherever it happens to fall, so the random places do not
    // matter.
    Edit<UnitLevelUpTable>(kSoldier).m_fAtkOptionRange = 30;
    auto& row = GiveSkill(SKILL_PROJECTILE);
    row.m_nObjectActorType = SKILL_PROJECTILE_TYPE::RANDOM_DROP;
    row.m_nObjectActorIdx = 1;
    row.m_nCount = 3;
    row.m_nATK = 2550;
    Unit& target = Enemy({0, 0, 3});

    Learn(Friend({0, 0, 0}), &target).Attack();
    host.RunSeconds(4.2);
    // The bonus is added to the shared record once. Adding it for each drop would give 125, 150
    // and 175.
    EXPECT_EQ(TakeHits(), Hits(3, {&target, 125}));
}

TEST_F(Skills, AJumpLandsOnItsAimAndATeleportStaysOnTheField) {
    auto& row = GiveSkill(SKILL_PROJECTILE);
    row.m_nMoveType = SKILL_MOVE_TYPE::JUMP;
    Unit& unit = Friend({0, 0, 0});
    Unit& target = Enemy({3, 0, 4});
    const auto use = [&](Skill& skill) {
        skill.SkillSetting();
        // Drives the movement by hand in place of the action that would update it, with enough
        // steps to reach the end.
        for (int frame = 0; frame < 20; ++frame) skill.UpdateMove();
        skill.ResetSkill();
    };
    use(Learn(unit, &target));
    EXPECT_LE(glm::distance(unit.GetPosition(), target.GetPosition()), 0.2F);

    row.m_nMoveType = SKILL_MOVE_TYPE::TELEPORT;
    row.m_fOptionRange = 5;
    Skill& teleport = Learn(unit, &target);
    // Each round starts where the last one ended, so the unit also gets to teleport from near the
    // edges of the field.
    for (int round = 0; round < 20; ++round) {
        use(teleport);
        EXPECT_LT(std::abs(unit.GetPosition().x), 6);
        EXPECT_LT(std::abs(unit.GetPosition().z), 12);
    }
    EXPECT_GT(glm::distance(unit.GetPosition(), target.GetPosition()), 0.2F);
}

TEST_F(Skills, ARageComesOnceAtItsShareOfHealthAndTakesOnlyItsOwnBonusAway) {
    auto& row = GivePassive(SKILL_BERSERKER);
    row.m_nConditionHPPer = 3000;
    row.m_nATK = 2550;
    row.m_fDurationSec = 2;
    Unit& unit = Friend({0, 0, 0});
    Unit& calm = Friend({2, 0, 0});
    // Sets the health, lets the time pass and returns the attack at the end of it, so the calls
    // below form one continuous timeline.
    const auto attackAt = [&](int health, double seconds) {
        unit.SetHealth(health);
        host.RunSeconds(seconds);
        return unit.Stat(eStatAttr::ATK);
    };

    EXPECT_EQ(attackAt(301, 3), 100);
    // 30 percent of 1000 is 300, and the limit itself counts: 301 starts nothing, 300 does.
    EXPECT_EQ(attackAt(300, 1.9), 125);
    // After 2.2 seconds the rage is over, and the even lower health does not start a second one.
    EXPECT_EQ(attackAt(100, 0.3), 100);
    Manager().BattleEnd();
    // This unit never raged, so the end of the battle must not subtract a bonus it did not get.
    EXPECT_EQ(calm.Stat(eStatAttr::ATK), 100);
}

TEST_F(Skills, ASelfTransformationKeepsItsBonusAndDropsItsSkills) {
    auto& row = GivePassive(SKILL_TRANSFORM);
    row.m_nConditionHPPer = 5000;
    row.m_nUnitBaseIdx = kFlyer;
    row.m_nATK = 2550;
    Unit& unit = Friend({0, 0, 0});

    unit.SetHealth(400);
    host.RunFrames(2);
    EXPECT_EQ(unit.GetUnitInfo().MoveType, eMoveType::AIR_UNIT);
    // The unit takes over the flyer's data and loses the skill that changed it, so it cannot
    // transform again. Its bonus has to outlast both the skill and the battle.
    EXPECT_EQ(unit.GetSkill(SKILL_TRANSFORM), nullptr);
    Manager().BattleEnd();
    EXPECT_EQ(unit.Stat(eStatAttr::ATK), 125);
}

TEST_F(Skills, AManaSourceChargesEachSecondUntilItIsStoppedOrDies) {
    GivePassive(SKILL_ADD_MANA).m_nCount = 20;
    const int stopped = Friend({0, 0, 0}).ID();
    Unit& dying = Friend({2, 0, 0});
    const BattleStateInfo& mana = *InGame().GetBattleStateInfo(eTeamType::PLAYER);

    host.RunSeconds(2.5);
    // Two sources give 20 each at seconds 1 and 2, which makes 80.
    EXPECT_EQ(mana.ManachargePoint, 80);
    // One source is stopped through the manager and the other dies, so both ways of ending are
    // covered by the unchanged total.
    Manager().RemoveBuildingSkill(stopped);
    Players().DieVarur(dying.ID());
    host.RunSeconds(2);
    EXPECT_EQ(mana.ManachargePoint, 80);
}

TEST_F(Skills, ASummonerSummonsAfterEachCoolTime) {
    auto& row = GivePassive(SKILL_SUMMON);
    row.m_nCount = 2;
    row.m_nCoolTime = 3;
    row.m_nUnitBaseIdx = kFlyer;
    Enemy({0, 0, 0});

    // The counts are taken at 2.9, 5.8 and 8.7 seconds, just before the third and after the second
    // summons at 3 and 6. The summoned flyers do not summon in turn, since only the soldier has
    // the skill.
    for (const int expected : {1, 3, 5}) {
        host.RunSeconds(2.9);
        EXPECT_EQ(Players().GetAliveUnitCount(eTeamType::ENEMY), expected);
    }
}

class Abilities : public Skills {
protected:
    Abilities() { AddAvatar(); }

    /// The run takes an ability `times` times. Its values by level are 10, 20 and 30.
    static SkillTable& Take(int id, SKILL_AVATAR_ABILITY type, int times = 1) {
        // The three rows are linked by the same id: the list names the growth row, which holds the
        // values by level and names the skill row.
        GiveRow(SkillListTable{.m_nindex = id, .m_nCharacterGrowIdx = {id}});
        GiveRow(CharacterGrowTable{.m_nindex = id, .m_nSkillTableIdx = id, .m_fLevelValue = {10, 20, 30}});
        for (int i = 0; i < times; ++i) InGame().AddAbility(id);
        // The duration outlasts the test battles, so an ability ends through the battle's end and
        // not by time. The caller may still adjust the returned row before the battle starts.
        return GiveRow(SkillTable{.m_nindex = id, .m_nSkillType = SKILL_TYPE{ToInt(type)}, .m_fDurationSec = 9999});
    }
};

TEST_F(Abilities, TakeTheValueOfTheirLevelForTheLengthOfEachBattle) {
    Take(1, SKILL_AVATAR_ABILITY::DAMAGE_UP, 2);
    // Twelve takes go past the three levels, so the last value, 30, applies.
    Take(2, SKILL_AVATAR_ABILITY::DEF_UP, 12);
    Take(3, SKILL_AVATAR_ABILITY::CRITICAL_DAMAGE, 2).m_nCount = 5;
    // An ability without rows must be ignored and not disturb the others.
    InGame().AddAbility(99);

    // The second round shows that the bonuses are given anew and do not pile up.
    for (int battle = 0; battle < 2; ++battle) {
        Manager().BattleStart();
        EXPECT_EQ(Avatar().Stat(eStatAttr::ATK), 120);
        EXPECT_EQ(Avatar().Stat(eStatAttr::DEF), 30);
        EXPECT_EQ(Avatar().Stat(eStatAttr::CRI), 5);
        Manager().BattleEnd();
        EXPECT_EQ(Avatar().Stat(eStatAttr::ATK), 100);
    }
}

TEST_F(Abilities, AShieldIsGivenOnceAndOutlastsItsBattle) {
    Take(1, SKILL_AVATAR_ABILITY::SHIELD).m_szEffectName = "FX_HitSQ";
    Manager().BattleStart();
    Manager().BattleEnd();
    EXPECT_EQ(Avatar().Stat(eStatAttr::SHILED_HP), 10);
    // The shield is used up as an ability when it is given, so a later battle does not grant it
    // again, while the points themselves stay.
    EXPECT_EQ(InGame().GetAbility(1), 0);
    EXPECT_EQ(CountOf(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_ADD), 1);
}

TEST_F(Abilities, AnotherWeaponKeepsTheAvatarsWoundsShieldAndBargains) {
    constexpr int kArcher = 50;
    GiveUnit(kArcher, CHARACTER_TYPE::PLAYER);
    Take(1, SKILL_AVATAR_ABILITY::MAX_HP);
    Take(2, SKILL_AVATAR_ABILITY::SHIELD);
    Take(3, SKILL_AVATAR_ABILITY::CHANGE_MOTION).m_nUnitBaseIdx = kArcher;
    // Takes 20 percent off the maximum health, 1000 to 800, for longer than one battle.
    Players().AddAvaterDefaultHP_Rate(-2000);
    Avatar().SetHealth(500);

    Manager().BattleStart();
    EXPECT_EQ(Avatar().TableID(), kArcher);
    // The 500 points of health are carried over to the new unit and the ability adds its 10.
    EXPECT_EQ(Avatar().Health(), 510);
    EXPECT_EQ(Avatar().Stat(eStatAttr::SHILED_MAX_HP), 10);
    EXPECT_EQ(Avatar().Stat(eStatAttr::SHILED_HP), 10);
    Manager().BattleEnd();
    // The ability's 10 are gone again, but the reduction to 800 also holds for the unit that came
    // with the new weapon.
    EXPECT_EQ(Avatar().MaxHealth(), 800);
}

TEST_F(Abilities, AnotherWeaponNeitherRefillsNorDoublesTheShieldAndTheRevivals) {
    using enum eStatAttr;
    constexpr int kArcher = 50;
    GiveUnit(kArcher, CHARACTER_TYPE::PLAYER);
    GiveRow<CharacterGrowTable>(STAT_IDX::SHILD).m_fLevelValue = {50};
    GiveRow<CharacterGrowTable>(STAT_IDX::RESURRECTION).m_fLevelValue = {1};
    User().dicAbility = {{ToInt(STAT_IDX::SHILD), 1}, {ToInt(STAT_IDX::RESURRECTION), 1}};
    // The fixture made its avatar before these user abilities were set, so it has to be made again
    // to have them.
    Players().RemoveAvatar();
    // A shield worn down to 20 of 50 shows whether the change of weapon refills it.
    AddAvatar().GetStatus().SetStat(eStatusType::CURRENT, SHILED_HP, 20, 0);
    Take(1, SKILL_AVATAR_ABILITY::REVIVAL_COUNT).m_nCount = 1;
    Take(2, SKILL_AVATAR_ABILITY::CHANGE_MOTION).m_nUnitBaseIdx = kArcher;

    Manager().BattleStart();
    EXPECT_EQ(Avatar().TableID(), kArcher);
    EXPECT_EQ(Avatar().Stat(SHILED_HP), 20);
    EXPECT_EQ(Avatar().Stat(SHILED_MAX_HP), 50);
    // One revival comes from the user's ability and one from the run's; counting the first again
    // for the new unit would give 3.
    EXPECT_EQ(Avatar().Stat(AUTO_REVIVAL_COUNT), 2);
}

}  // namespace
}  // namespace Testing
