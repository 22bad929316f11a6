/*
 * Lets units act in a running battle and checks what their states make them do: stars, a boss and
 * the avatar walk, attack, cast and summon. The tests first write the table rows, then place units
 * and run the host for some frames, for some seconds or until an action shows. The state machine's
 * rule for changes asked for inside another change is tested by itself, with a diary in place of a
 * unit. Where a test has several rounds on one field, ResetPlayers clears it between them.
 */
#include "Engine/core/Time.h"
#include "Script/combat/skills/Skill.h"
#include "Script/units/entity/EntityMgr.h"
#include "Script/units/kinds/Npc.h"
#include "Script/units/kinds/Star_Boss.h"
#include "Script/units/states/StateMachine.h"
#include "Tests/Script/units/UnitsTest.h"

namespace VOzizevode {
namespace {

using enum ActionID;
using enum SKILL_TYPE;
using Testing::GiveRow;

struct Diary {
    std::string text;
    StateMachine<Diary> machine{*this};
};

/// Notes its coming and going, and may ask for another state in either.
struct Noted : State<Diary> {
    explicit Noted(char letter, const Noted* whenEntered = nullptr, const Noted* whenLeft = nullptr)
        : name(letter), onEnter(whenEntered), onExit(whenLeft) {}

    void Enter(Diary& diary, const std::any&) const override { Note(diary, '+', onEnter); }
    void Exit(Diary& diary) const override { Note(diary, '-', onExit); }
    void Note(Diary& diary, char sign, const Noted* next) const {
        // The note is written before the next state is asked for, so the text shows the true order
        // of comings and goings.
        diary.text += {sign, name};
        if (next) diary.machine.ChangeGlobalState(next);
    }

    char name;
    const Noted* onEnter;
    const Noted* onExit;
};

TEST(States, AChangeFromInsideAnotherRunsToItsEndFirstAndNoStateIsLeftTwice) {
    // Entering a asks for b, and leaving b asks for c. The order of declaration matters, as each
    // state takes the address of one made before it.
    const Noted c('c'), d('d'), b('b', nullptr, &c), a('a', &b);
    Diary diary;
    diary.machine.ChangeGlobalState(&a);
    EXPECT_EQ(diary.text, "+a-a+b");
    diary.machine.ChangeGlobalState(&d);
    // Leaving b asks for c while the change to d is still under way. The inner change enters c
    // without leaving b a second time; then the outer one goes on, leaves c and enters d. The
    // outer request has the last word.
    EXPECT_EQ(diary.text, "+a-a+b-b+c-c+d");
    EXPECT_EQ(diary.machine.GetGlobalState(), &d);
}

using StarAI = UnitsTest;

TEST_F(StarAI, WalksRoundAnObstacleIntoRangeAndAttacksAtItsPace) {
    // The block stands right between the two, so the straight way is closed.
    Build(R"({"layer": "Obstacle", "at": [0, 1, 0], "boxCollider": {"size": [3, 2, 1]}})");
    StartEndlessBattle();
    Stats().m_fMoveSpeed = 4;
    Stats().m_fAtkSpeed = 2;
    Stats().m_fAtkRange = 0.2F;
    Unit& fighter = Friend({0, 0, -3}, kOther);
    Unit& victim = Enemy({0, 0, 3});

    ASSERT_TRUE(RunUntilAction(fighter, ACTION_ATTACK, 4));
    // The walk must end just inside the range of 0.2, neither short of it nor pressed against the
    // victim.
    EXPECT_NEAR(PlayerMgr::GetDistance(fighter, victim), 0.18F, 0.03F);
    EXPECT_GT(glm::dot(fighter.Forward(), Normalized(victim.GetPosition() - fighter.GetPosition())), 0.99F);
    host.RunSeconds(4.5);
    // Attack speed is the time from one attack to the next. With 2 seconds, attacks begin at about
    // 0, 2 and 4, so three blows of 100 land within the 4.5 seconds.
    EXPECT_EQ(victim.Health(), 700);
}

TEST_F(StarAI, WalksOnToWhomItSetOutForUntilAnotherIsInRange) {
    Stats().m_fMoveSpeed = 2;
    Unit& unit = Friend(kZero, kOther);
    Enemy({0, 0, 11});
    ASSERT_TRUE(RunUntilAction(unit, ACTION_MOVE));
    Unit& nearer = Enemy({5, 0, 0});
    host.RunSeconds(1);
    // The target changes to the nearer enemy at once, yet x stays at 0: the unit keeps walking
    // straight towards the one that it set out for.
    EXPECT_EQ(unit.GetTargetActor(), &nearer);
    EXPECT_NEAR(unit.GetPosition().x, 0, 0.01F);

    // With the other enemy in range, the walk must stop within a tenth of a second.
    nearer.SetPosition(unit.GetPosition() + kRight * 2.0F);
    EXPECT_TRUE(RunUntilAction(unit, ACTION_IDLE, 0.1));
}

TEST_F(StarAI, LooksForNobodyInAStageModeThatItDoesNotKnow) {
    Unit& unit = Friend(kZero, kOther);
    Enemy({0, 0, 3});
    // A value without a name in the enum stands for a mode that the search for targets does not
    // handle. Back in a known mode, the same unit finds its enemy without being placed again.
    InGame().stageMode = eStageGameMode{7};
    host.RunSeconds(0.2);
    EXPECT_EQ(unit.GetTargetActor(), nullptr);
    InGame().stageMode = eStageGameMode::GOLD_STONE;
    host.RunSeconds(0.1);
    EXPECT_NE(unit.GetTargetActor(), nullptr);
}

TEST_F(StarAI, AMovingSkillCarriesItsUnitAndGivesTheBodyBack) {
    using enum SKILL_MOVE_TYPE;
    struct Case {
        SKILL_MOVE_TYPE move;
        // The bounds are distances from the start. A random jump ends at (3, 4) or (3, -2), so 5
        // or about 3.6 away. A random walk stops 1 earlier, at 4 or about 2.6.
        float least;
        float most;
    };
    // The target is 8 ahead. A random place lies 3 to either side, and 4 ahead or 2 behind; a walk ends 1 before it.
    for (const Case c :
         {Case{MOVE, 4.4F, 4.7F}, {DIRECT_MOVE, 7.3F, 8}, {RANDOM_JUMP, 3.4F, 5.01F}, {RANDOM_MOVE, 2.5F, 4.2F}}) {
        SCOPED_TRACE(ToInt(c.move));
        Players().ResetPlayers();
        SkillTable& skill = GiveSkill(SKILL_PROJECTILE, c.move == DIRECT_MOVE ? "skill" : "revive");
        skill.m_nMoveType = c.move;
        skill.m_fMoveSpeed = 10;
        Base().m_nMoveYN = 1;
        Unit& unit = Friend(kZero, kOther);
        Enemy({0, 0, 8}, kFlyer);
        // A corpse on the way does not end a walk.
        Players().DieVarur(Enemy({-2, 0, -1}).ID());

        ASSERT_TRUE(RunUntilAction(unit, ACTION_SKILL_ONEMOTION_ATTACK, 0.1));
        ASSERT_TRUE(RunUntilAction(unit, ACTION_IDLE));
        EXPECT_GE(glm::length(unit.GetPosition()), c.least);
        EXPECT_LE(glm::length(unit.GetPosition()), c.most);
        // The move may switch the controller off, so it has to be on again once the unit is idle.
        EXPECT_TRUE(unit.IsCharacterControllerActive());
    }
}

TEST_F(StarAI, AFlyerCrossesWhatAWalkerGoesRound) {
    Build(R"({"layer": "Obstacle", "at": [0, 1, 0], "boxCollider": {"size": [12, 2, 1]}})");
    StartEndlessBattle();
    Stats(kFlyer).m_fMoveSpeed = Stats().m_fMoveSpeed = 4;
    Unit& flyer = Friend({0, 0, -3}, kFlyer);
    // The walker starts one nearer to the target and is just as fast, so the wall alone explains
    // why it falls behind.
    Unit& walker = Friend({0, 0, -2}, kOther);
    Enemy({0, 0, 8});
    host.RunSeconds(4);
    EXPECT_GT(flyer.GetPosition().z, 5);
    EXPECT_LT(walker.GetPosition().z, 0);
}

TEST_F(StarAI, ABlowMissesWhoeverHasSteppedOutOfRangeAndAFastClipEndsEarly) {
    // The long pause between attacks keeps each fighter to a single one, so that the frames of one
    // clip are measured.
    Stats().m_fAtkSpeed = 50;
    const auto framesOfOneAttack = [&](float clipSpeed) {
        Players().ResetPlayers();
        Stats().m_fAtkMotionSec = clipSpeed;
        Unit& fighter = Friend(kZero, kOther);
        Unit& victim = Enemy(kForward);
        EXPECT_TRUE(RunUntilAction(fighter, ACTION_ATTACK));
        // The victim leaves after the attack has begun but before the blow lands. Reach is tested
        // again at the blow, so no hit may be recorded in either run.
        victim.SetPosition({0, 0, 5});
        const std::int64_t start = Time::FrameCount();
        EXPECT_TRUE(host.RunUntil([&] { return !fighter.IsAttack(); }, 3));
        return static_cast<double>(Time::FrameCount() - start);
    };
    // Playing the clip twice as fast must halve the frames; the tolerance allows for the rounding
    // to whole frames.
    EXPECT_NEAR(framesOfOneAttack(2), framesOfOneAttack(1) / 2, 1.5);
    EXPECT_EQ(TakeHits(), Hits{});
}

TEST_F(StarAI, DoesNothingWhileItAppearsIsStunnedIsPausedOrHasNoSight) {
    Stats().m_fMoveSpeed = Stats(kFlyer).m_fMoveSpeed = 4;
    // With no sight the tower must stay idle and without a target, even after its stun would have
    // ended.
    Base(kFlyer).m_fSight = 0;
    Unit& tower = Friend({3, 0, 0}, kFlyer);
    Unit& unit = Friend(kZero, kOther);
    Enemy({0, 0, 11});
    unit.SetGlobalActionID(ACTION_APPEAR);
    host.RunFrames(5);
    // The stun follows while the unit is still appearing, so it is held back first by one and then
    // by the other, and must not have moved at all.
    unit.SetStun(true);
    tower.SetStun(true);
    host.RunSeconds(2);
    EXPECT_EQ(unit.GetPosition(), kZero);

    unit.SetStun(false);
    host.RunSeconds(0.5);
    const Vec3 paused = unit.GetPosition();
    // Half a second at speed 4 gives up to 2, so more than 1 shows that it was really walking
    // before the pause.
    EXPECT_GT(paused.z, 1);
    Players().Pause();
    InGame().Pause();
    host.RunSeconds(0.5);
    EXPECT_EQ(unit.GetPosition(), paused);
    EXPECT_TRUE(tower.IsIdle() && !tower.GetTargetActor());
}

TEST_F(StarAI, EverySkillStateEndsAndFreesItsSlotAlsoWhenAStunCutsItShort) {
    struct Case {
        SKILL_TYPE type;
        const char* start;
        const char* end;
        ActionID action;
    };
    for (const Case c : {Case{SKILL_JUMPATTACK, "skill_ready", "skill_strike", ACTION_SKILL_READY},
                         {SKILL_RUSH, nullptr, nullptr, ACTION_RUSH},
                         {SKILL_CONTINUOUS_ATTACK, "skill", nullptr, ACTION_SKILL_ONEMOTION_ATTACK},
                         {SKILL_WHEELWIND, "whirl", nullptr, ACTION_SKILL_WHEELWIND},
                         {SKILL_HASTE, "skill", nullptr, ACTION_SKILL_BUFF},
                         {SKILL_SHIELD, "skill", nullptr, ACTION_SKILL_SHIELD},
                         {SKILL_CROUCH, "skill", nullptr, ACTION_SKILL_CROUCH},
                         {SKILL_SLOW, "skill", nullptr, ACTION_SKILL_SLOW},
                         {SKILL_STURN, "skill", nullptr, ACTION_SKILL_STURN},
                         {SKILL_PROVOKE, "skill", nullptr, ACTION_SKILL_PROVOKE}}) {
        for (const bool stunned : {false, true}) {
            SCOPED_TRACE(fmt::format("type {}, stunned {}", ToInt(c.type), stunned));
            Players().ResetPlayers();
            SkillTable& skill = GiveSkill(c.type, c.start, c.end);
            // Duration and tick are both cut to half a second, so that the skills that last for a
            // time end soon.
            skill.m_fDurationSec = skill.m_fATKTicSec = 0.5F;
            skill.m_nConditionHPPer = kRateScale;
            // The jump attack is the one case with an end clip, and so the one that gets a
            // movement.
            skill.m_nMoveType = c.end ? SKILL_MOVE_TYPE::JUMP : SKILL_MOVE_TYPE::NONE;
            Unit& unit = Friend(kZero, kOther);
            Enemy({0, 0, 2.2F});

            ASSERT_TRUE(RunUntilAction(unit, c.action, 0.1));
            // The stun is lifted at once. It has already broken off the skill by then, and the
            // unit must find its way back to idle from there.
            unit.SetStun(stunned);
            if (stunned) unit.SetStun(false);
            ASSERT_TRUE(RunUntilAction(unit, ACTION_IDLE));
            // The slot has to be free after a normal end and after an interrupted one alike.
            EXPECT_EQ(unit.currentSkillIndex, Unit::kNoSkill);
            EXPECT_TRUE(unit.IsCharacterControllerActive());
        }
    }
}

TEST_F(StarAI, ABreathEndsWithTheTargetThatItBeganWith) {
    SkillTable& skill = GiveSkill(SKILL_BREATH, "breath");
    skill.m_fATKTicSec = 0.2F;
    Unit& dragon = Friend(kZero, kOther);
    Unit& first = Enemy(kForward);
    Enemy({2, 0, 0});
    host.RunSeconds(1);
    EXPECT_EQ(dragon.GetGlobalActionID(), ACTION_SKILL_BREATH);
    EXPECT_EQ(TakeHits().size(), 4U);

    // The second enemy is still close by, but the breath does not pass on to it: it stops as soon
    // as its first target is out of reach.
    first.SetPosition({0, 0, 9});
    host.RunFrames();
    EXPECT_TRUE(dragon.IsIdle());
}

struct BossAI : UnitsTest {
    BossAI() {
        // The boss draws its servants from a deck, so it needs a deck row of its own, here with a
        // single kind of unit.
        Base(kBoss).m_nDeckIdx = GiveRow(DeckTable{.m_nindex = 1, .m_nUnitIdx = {kOther}}).m_nindex;
        Stats().m_nSummonCost = 2;
        Stats().m_nSummoncCoolTime = 5;
    }
};

TEST_F(BossAI, SummonsAsItsManaAndCoolTimesAllowAndNeverWalks) {
    Base(kBoss).m_nStartMana = 5;
    Stats(kBoss).m_fMoveSpeed = 4;
    Grade().m_nSummonCount = 2;
    Unit& boss = Enemy(kZero, kBoss);
    const auto servants = [] { return Players().GetUnitIDList(kOther).size(); };
    // Each summon costs 2 mana, brings two servants and needs 5 seconds of cool time first. The
    // checks at 4.9, 9.8, 14.7 and 19.6 seconds thus find 0, 2, 4 and 4: after two summons 1 of
    // the 5 mana is left, too little for a third.
    for (const std::size_t expected : {0, 2, 4, 4}) {
        host.RunSeconds(4.9);
        EXPECT_EQ(servants(), expected);
    }
    EXPECT_EQ(InGame().GetBattleStateInfo(eTeamType::ENEMY)->Mana, 1);
    EXPECT_EQ(boss.GetPosition(), kZero);
}

TEST_F(BossAI, CastsBeforeItAttacksAndThenWaitsOutTheSkillsDelay) {
    SkillTable& skill = GiveSkill(SKILL_PROVOKE, "skill", nullptr, kBoss);
    skill.m_nCoolTime = 0;
    skill.m_fdelay = 3;
    Stats(kBoss).m_fAtkSpeed = 50;
    Unit& boss = Enemy(kZero, kBoss);
    Unit& victim = Friend({0, 0, 9});
    boss.SetGlobalActionID(ACTION_APPEAR);
    host.RunFrames(5);
    EXPECT_TRUE(boss.IsAppear());

    // Waits for the present action to end if it is the one asked for, and then for its next
    // beginning. Called right after a beginning, it measures from one start to the next.
    const auto secondsUntil = [&](ActionID action) {
        const float start = Time::Now();
        EXPECT_TRUE(host.RunUntil([&] { return boss.GetGlobalActionID() != action; }, 3));
        EXPECT_TRUE(RunUntilAction(boss, action, 5));
        return Time::Now() - start;
    };
    secondsUntil(ACTION_SKILL_PROVOKE);
    // The cool time is 0, so the skill's delay of 3 is what separates the casts, counted from
    // start to start.
    EXPECT_NEAR(secondsUntil(ACTION_SKILL_PROVOKE), 3, 0.05F);
    victim.SetPosition(kForward);
    secondsUntil(ACTION_ATTACK);
    // The attack falls inside the delay and does not prolong it: if it begins about 2 seconds
    // after the cast, 1 of the 3 is left.
    EXPECT_NEAR(secondsUntil(ACTION_SKILL_PROVOKE), 1, 0.05F);
}

using TheAvatar = UnitsTest;

TEST_F(TheAvatar, WalksWithTheStickAndAttacksOnlyWhenItStands) {
    Stats(kAvatarUnitId).m_fMoveSpeed = 1;
    Stats(kAvatarUnitId).m_fAtkSpeed = 5;
    AddAvatar().SetPosition(kZero);
    Unit& enemy = Enemy({0, 0, 2});
    for (int frame = 0; frame < 60; ++frame) {
        Avatar().OnInputMove(1, 1);
        host.RunFrames();
    }
    EXPECT_LT(glm::distance(Avatar().GetPosition(), Vec3(1, 0, 1)), 0.01F);
    // The enemy was not hit during the walk. It loses 100 as soon as the stick is released, and
    // with 5 seconds between attacks just one blow fits into the second.
    EXPECT_EQ(enemy.Health(), 1000);

    Avatar().OnInputMove(0, 0);
    host.RunSeconds(1);
    EXPECT_EQ(enemy.Health(), 900);

    Avatar().SetStun(true);
    // The stick does not end the stun, but its position is remembered, so the avatar walks as soon
    // as the stun is lifted.
    Avatar().OnInputMove(1, 0);
    EXPECT_TRUE(Avatar().IsStun());
    Avatar().SetStun(false);
    EXPECT_TRUE(Avatar().IsMove());
}

TEST_F(TheAvatar, SummonsItsCardsCountInsideTheFieldWithOneBlast) {
    InGame().SetDeckData(0, kOther, 1);
    Stats().m_nSumAtkValue = 70;
    Stats().m_fSumOptionRange = 30;
    Unit& enemy = Enemy({0, 0, 9});
    // The avatar stands near the edge and looks outwards. Three places still fit, but of nine
    // those beyond the field are dropped and 5 remain.
    for (const auto& [count, expected] : {std::pair(3, 3), {9, 5}}) {
        Grade().m_nSummonCount = count;
        Avatar().SetPosition({4.5F, 0, 0});
        Avatar().SetRotation(Euler({0, 90, 0}));
        const int before = Players().PlayerCount();
        Players().SummonStar(kOther);
        ASSERT_TRUE(RunUntilAction(Avatar(), ACTION_IDLE));
        EXPECT_EQ(Players().PlayerCount() - before, expected);
        // The summoning blast is one hit of 70, however many servants come.
        EXPECT_EQ(TakeHits(), (Hits{{&enemy, 70}}));
    }
    for (const Unit* servant : Players().GetUnitIDList(kOther)) EXPECT_LT(servant->GetPosition().x, 5.8F);
}

TEST_F(TheAvatar, SummonsNothingWithoutTheCardWhenInterruptedOrWhenItLeaves) {
    Players().SummonStar(kOther);
    ASSERT_TRUE(RunUntilAction(Avatar(), ACTION_IDLE));

    InGame().SetDeckData(0, kOther, 1);
    Players().SummonStar(kOther);
    // The stun comes before the servant does and cancels it. The next summon is asked for with the
    // stun still on and has to get through all the same.
    Avatar().SetStun(true);

    Players().SummonStar(kOther);
    ASSERT_TRUE(RunUntilAction(Avatar(), ACTION_RECALL_END));
    Players().RemoveAvatar();
    host.RunSeconds(1);
    // The empty list covers all three attempts: no servant came from any of them, and the avatar
    // itself is gone.
    EXPECT_TRUE(Players().GetPlayerList().empty());
    EXPECT_EQ(EntityMgr::Instance().GetEntityFromID(0), nullptr);
}

TEST_F(TheAvatar, OpensAFiguresEventOnceAndNobodyElseDoes) {
    AddTemplate("Prefabs/Npc/Dummy", R"({"use": "Prefabs/Unit/NpcBody"})");
    GiveUnit(kOther, CHARACTER_TYPE::NPC);
    Npc& npc = *Players().AddNpc(kOther);
    ASSERT_TRUE(npc.Initialize(Players().RootTransform(), kOther, eTeamType::PLAYER, 1, 0));
    npc.EventNpcSetting(eStageEventType::CAMPFIRE, 42);
    InGame().IsEvent = true;
    // A star beside the figure must not set off the event, so the flag has to survive the next
    // frames.
    Friend(kRight);
    host.RunFrames(2);
    EXPECT_TRUE(InGame().IsEvent);

    // The avatar comes near, goes away and comes back. The second visit must not send the message
    // again.
    for (const float z : {1.0F, 5.0F, 1.0F}) {
        Avatar().SetPosition({0, 0, z});
        host.RunFrames(2);
    }
    EXPECT_FALSE(InGame().IsEvent);
    EXPECT_EQ(CountOf(SceneMsgID::INGAME_OPEN_CAMPFIRE), 1);
    EXPECT_EQ(LastSent<int>(SceneMsgID::INGAME_OPEN_CAMPFIRE), 42);
}

TEST_F(TheAvatar, CarriesOneRangeMarkerOnTheGround) {
    Avatar().AttackRangeEffSetting();
    const auto children = Avatar().Root()->ChildCount();
    Avatar().AttackRangeEffSetting();
    EXPECT_EQ(Avatar().Root()->ChildCount(), children);

    // The marker is the child added last, so it is found at the back of the list.
    const Node* ring = Avatar().Root()->Children().back()->Find("attackgreenline/Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(glm::distance(ring->Position(), Avatar().GetPosition()), 0.1F);
}

TEST_F(TheAvatar, KeepsItsIdToItself) {
    BaseEntity* twin = Create<BaseEntity>();
    // Refused before it has an id of its own, and refused again below under the avatar's id.
    EXPECT_THROW(EntityMgr::Instance().RegisterEntity(twin), std::logic_error);
    twin->SetEntityType(ENTITY_TYPE::STAR, Avatar().ID());
    EXPECT_THROW(EntityMgr::Instance().RegisterEntity(twin), std::logic_error);
    // Removing the twin must not take out the avatar that is registered under the same id.
    EntityMgr::Instance().RemoveEntity(twin);
    EXPECT_EQ(Players().GetPlayer(twin->ID()), &Avatar());
}

}  // namespace
}  // namespace VOzizevode
