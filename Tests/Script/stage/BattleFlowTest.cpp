/*
 * Plays stages from entry to result, with table rows as the script. A test edits the wave row,
 * enters the chapter through Fight(), strikes units or lets time pass, and then checks messages,
 * rewards and health. The row has to be complete before the chapter is entered. Choosing a
 * direction and sending INGAME_NEXT carries the same run into a further stage, which shows what is
 * kept between stages.
 */
#include "Script/combat/BattleMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SceneMsgID;

constexpr int kStone = 5;
constexpr int kBomber = 6;
/// Each kind of unit has a WorldTable row of its own id, which places one of it.
constexpr int kMyNexusWorld = 20;

class BattleFlow : public BattleTest {
protected:
    BattleFlow() {
        GiveUnit(kStone, CHARACTER_TYPE::GOLD_STONE);
        GiveUnit(kBomber, CHARACTER_TYPE::BIG_BOMBER);
        // The row's Y becomes the z coordinate on the field, so each kind stands at its own depth:
        // the stone (5) at 7.5 and the bomber (6) at 9.
        for (const int kind : {kSoldier, kFlyer, kBoss, kNexus, kStone, kBomber}) {
            GiveRow(WorldTable{.m_nindex = kind,
                               .m_nMonsterID = {kind},
                               .m_fMPosX = {1},
                               .m_fMPosY = {1.5F * static_cast<float>(kind)}});
        }
        // Puts the player's own nexus at z = -10, behind the avatar's starting place at -8.
        GiveRow(WorldTable{.m_nindex = kMyNexusWorld, .m_nMonsterID = {kNexus}, .m_fMPosY = {-10}});
        GiveRow(WealthTable{.m_nindex = ToInt(WealthType::GOLD)}).m_szResourceName = "Coin";
        AddTemplate("Prefabs/Object/Coin", "{}");

        // Every enemy is worth 10 gold and 2 rubies.
        GiveRow(DropTable{.m_nindex = 1, .m_nWealthGroupIdx = {1}, .m_nWealthGroupRate = {kRateScale}});
        GiveRow(WealthDropGroupTable{.m_nindex = 1, .m_nWealthIdx = {ToInt(WealthType::RUBY)}, .m_nWealthValue = {2}});
        stage.m_nGoldValue = 10;
        stage.m_nDropItemIdx = 1;
        stage.m_nDropItemCount = 1;
    }

    // Stays void because the ASSERT_ macros leave the function without a value. Edits to the stage
    // or chapter belong before this call.
    void Fight(eStageGameMode mode, std::array<int, WaveTable::eWorldIdx> waves) {
        stage.m_nModeType = mode;
        stage.m_nWorldIdx = waves;
        EnterChapter();
        ASSERT_TRUE(RunUntilSent(BATTLE_START));
        host.RunFrames();
    }
    static void EndOnThisFloor() { Edit<ChapterTable>(kChapter).m_nStageCount = 1; }
    // Dereferences the lookup directly, so a unit of that type must be on the field.
    static Unit& First(CHARACTER_TYPE type) { return *Players().GetStarInfo(type); }
    // Counts direct children of the units' root by node name, so coins already collected drop out
    // of the number.
    static int Coins() {
        return static_cast<int>(std::ranges::count(Players().RootTransform()->Children(), "Coin", &Node::name));
    }
    // Lands exactly the given damage: 300 takes a nexus from 1000 to 700. The negative chance
    // keeps criticals from changing that sum, and the default power kills any unit used here. The
    // three frames let a death and its rewards work through.
    void Strike(Unit& unit, float power = 9999) {
        const auto info = std::make_shared<BattleInfo>(BattleInfo{.atk = power, .criChance = -1});
        BattleMgr::Attack(info, unit);
        host.RunFrames(3);
    }

    // Refers to the table row itself, so assigning to it changes what the next entered stage
    // reads.
    WaveTable& stage = Edit<WaveTable>(kStage);
    // Refers to the running totals, so it shows the current reward at each check.
    const ChapterRewardInfo& won = InGame().chapterReward;
};

TEST_F(BattleFlow, TheAvatarWaitsOffTheFieldUntilTheBattleStartsWithItsMana) {
    Edit<UnitBaseTable>(kAvatarUnitId).m_nStartMana = 3;
    Edit<UnitBaseTable>(kAvatarUnitId).m_nAutoMana = 40;
    stage.m_nWorldIdx = {kSoldier};
    EnterChapter();

    host.RunSeconds(1.9);
    EXPECT_FALSE(InGame().IsPlay());
    EXPECT_EQ(Avatar().GetPosition().z, -100);
    host.RunSeconds(3.3);
    // In all 5.2 seconds have passed and the avatar has come from z = -100 to its starting place.
    EXPECT_NEAR(glm::distance(Avatar().GetPosition(), Vec3(0, 0, -8)), 0, 0.1);
    // Three charges of 40 give 120 points. A full gauge of 100 turns into one mana, so 3 becomes 4
    // and 20 points remain.
    EXPECT_EQ(InGame().GetBattleStateInfo(eTeamType::PLAYER)->Mana, 4);
    EXPECT_EQ(InGame().GetBattleStateInfo(eTeamType::PLAYER)->ManachargePoint, 20);
}

TEST_F(BattleFlow, AWaveComesWhenTheFieldIsClearAndTheLastWinsTheStage) {
    // The full rate makes each kill drop a coin, which makes the coin count predictable.
    Edit<AccountTable>(TABLE_IDX::ACCOUNT_TABLE).m_nCoinObjectRate = kRateScale;
    stage.m_nWaveCheck = {1, 0, 1};
    // Rates are in ten-thousandths, so 1000 restores a tenth of the 1000 maximum: 500 becomes 600
    // when the stage is won.
    stage.m_nRecoveryHpPer = 1000;
    // The empty middle slot is passed over, so the flyer comes as wave 2.
    Fight(eStageGameMode::COMMON, {kSoldier, 0, kFlyer});
    Avatar().SetHealth(500);

    host.RunSeconds(3);
    EXPECT_EQ(LastSent<int>(UI_INGAME_SET_WAVE_COUNT), 1);
    // The newest unit is last in the list, which here is the enemy of the current wave.
    Strike(*Players().GetPlayerList().back());
    EXPECT_EQ(LastSent<int>(UI_INGAME_SET_WAVE_COUNT), 2);
    Strike(*Players().GetPlayerList().back());
    EXPECT_EQ(InGame().BattleResult, eStageResult::SUCCESS);
    EXPECT_EQ(Coins(), 2);
    // Two kills at 10 gold and 2 rubies each.
    EXPECT_EQ(won.curIngameGetGold, 20);
    EXPECT_EQ(won.curIngameGetRuby, 4);
    EXPECT_EQ(Avatar().Health(), 600);

    ASSERT_TRUE(RunUntilSent(INGAME_STAGE_SELECT_POPUP_OPEN));
    EXPECT_EQ(Coins(), 0);
    // The direction has to be chosen first, since INGAME_NEXT only enters the stage. The health of
    // 600 is carried over without a second recovery.
    WorldMgr::Instance().SetSelectStageData(eSelectDirType::RIGHT);
    Send(INGAME_NEXT, InGame().CurrentWaveGroupId);
    host.RunSeconds(2.1);
    EXPECT_EQ(InGame().EnemyCount(), 1);
    EXPECT_EQ(Avatar().Health(), 600);
}

TEST_F(BattleFlow, TimedWavesComeAtTheirSecondOfPlay) {
    stage.m_nWaveType = eStageRespawnType::TIME;
    stage.m_nWaveSec = {0, 2};
    Fight(eStageGameMode::COMMON, {kSoldier, kFlyer});

    // Five paused seconds must not count, or the second wave, due at 2 seconds, would already be
    // there at the first check.
    InGame().Pause();
    host.RunSeconds(5);
    InGame().Resume();
    host.RunSeconds(1.8);
    EXPECT_EQ(InGame().EnemyCount(), 1);
    host.RunSeconds(0.3);
    // About 2.1 seconds of play have passed, so the flyer joins although the soldier is still
    // alive.
    EXPECT_EQ(InGame().EnemyCount(), 2);
}

TEST_F(BattleFlow, GroupsStandInAWedgeOfFiveAtMostAndBrokenRowsAreSkipped) {
    // Seven are asked for and five come, which the 50 gold below confirms at 10 each.
    Edit<UnitGradeTable>(kSoldier).m_nSummonCount = 7;
    // No unit has the id 999, so that entry is skipped and the rest of the row still spawns.
    Edit<WorldTable>(kSoldier).m_nMonsterID = {kSoldier, 999};
    stage.m_nPointWorldIdx = {kFlyer};
    Fight(eStageGameMode::COMMON, {kSoldier});

    const auto& roster = Players().GetPlayerList();
    ASSERT_EQ(roster.size(), 6U);
    EXPECT_EQ(roster.front()->TeamType(), eTeamType::PLAYER);
    // The last soldier stands 1.4 to the side of the row's x of 1, at the tip of one wing, and
    // faces the player's end of the field.
    EXPECT_NEAR(glm::distance(roster.back()->GetPosition(), Vec3(-0.4, 0, 2.9)), 0, 0.1);
    EXPECT_NEAR(roster.back()->Forward().z, -1, 1e-3);
    Players().AllDieVarur(eTeamType::ENEMY);
    host.RunFrames();
    EXPECT_EQ(won.curIngameGetGold, 50);  // The tower is worth nothing.
}

TEST_F(BattleFlow, ABossEndsTheStageAtOnceAndItsExperienceBringsLevelUps) {
    GiveRow(CharacterLevelTable{.m_nindex = 1, .m_nNeedExpLevel = {10, 20, 30}, .m_nLevelUpVarurIdx = 7});
    Edit<ChapterTable>(kChapter).m_nCharacterExpIdx = 1;
    // These 20 points, set against the needs of 10, 20 and 30, must give the 2 in the message's
    // second value. The first value, 7, is the row's m_nLevelUpVarurIdx.
    stage.m_nEXP = 20;
    Fight(eStageGameMode::COMMON, {kBoss, kSoldier, kSoldier});

    // Two soldier waves are still to come, but the boss's death skips them.
    Strike(*Players().GetBossInfo());
    ASSERT_TRUE(RunUntilSent(INGAME_OPEN_VARUR_LEVELUP));
    EXPECT_EQ(LastSent<int>(INGAME_OPEN_VARUR_LEVELUP), 7);
    EXPECT_EQ(std::any_cast<int>(secondParams[INGAME_OPEN_VARUR_LEVELUP]), 2);
    // The level-up comes first, so the choice of the next stage has not opened yet.
    EXPECT_EQ(CountOf(INGAME_STAGE_SELECT_POPUP_OPEN), 0);
}

TEST_F(BattleFlow, ANexusStageCallsItsGuardsOnceAndCarriesTheNexussWounds) {
    stage.m_nMWorldIdx = kMyNexusWorld;
    stage.m_nEWorldIdx = kNexus;
    stage.m_nSpecialWorldIdx = kSoldier;
    // Half of the nexus's health, in ten-thousandths.
    stage.m_nSpecialCondition = 5000;
    Fight(eStageGameMode::NEXUS, {});
    Unit& theirs = *Players().GetPlayerList().back();

    Strike(First(CHARACTER_TYPE::NEXUS), 300);
    // Leaves exactly 500 of 1000, which is not yet enough. The next point, at 499, calls the
    // guards, and the one after it must not call them again.
    Strike(theirs, 500);
    EXPECT_EQ(CountOf(BATTLE_SUMMON_MONSTER), 0);
    Strike(theirs, 1);
    Strike(theirs, 1);
    EXPECT_EQ(CountOf(BATTLE_SUMMON_MONSTER), 1);
    Strike(theirs);
    ASSERT_TRUE(RunUntilSent(INGAME_STAGE_SELECT_POPUP_OPEN));

    WorldMgr::Instance().SetSelectStageData(eSelectDirType::LEFT);
    Send(INGAME_NEXT, kStage);
    host.RunSeconds(2.1);
    // The 300 damage from the previous stage stays on the player's nexus.
    EXPECT_EQ(First(CHARACTER_TYPE::NEXUS).Health(), 700);
}

TEST_F(BattleFlow, LosingTheNexusPausesTheRunUntilARevivalRebuildsIt) {
    stage.m_nMWorldIdx = kMyNexusWorld;
    stage.m_nEWorldIdx = kNexus;
    Fight(eStageGameMode::NEXUS, {});

    // One automatic revival absorbs the first loss, so INGAME_DIE is sent only at the second.
    Avatar().GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::AUTO_REVIVAL_COUNT, 1, 7);
    for (const int deaths : {0, 1}) {
        // The rebuilt nexus has a new index: the first is struck at +1 and its successor at +3.
        Strike(*Players().GetPlayer(ToInt(eEntityIndex::NEXUS) + 1 + 2 * deaths));
        EXPECT_EQ(CountOf(INGAME_DIE), deaths);
    }
    EXPECT_TRUE(InGame().IsPause());

    Send(INGAME_REVIVAL);
    host.RunSeconds(2);
    EXPECT_TRUE(InGame().IsPlay());
    EXPECT_EQ(InGame().MyNexusCount(), 1);
    // A revival rebuilds the nexus at full health and does not carry its damage over.
    EXPECT_EQ(InGame().MyNexusCurHP, 1000);
}

TEST_F(BattleFlow, AGoldStoneShedsCoinsAndPaysWhenItBreaks) {
    // A coin falls for each tenth of the stone's health, so 250 damage sheds 2 and breaking it
    // brings the total to 10.
    Edit<AccountTable>(TABLE_IDX::ACCOUNT_TABLE).m_nGoldStoneCoinRate = 1000;
    stage.m_nModeClearSec = 12;
    Fight(eStageGameMode::GOLD_STONE, {kStone});

    // Longer than the 12-second limit, yet the timer then starts at 12, so the countdown begins
    // with the first strike.
    host.RunSeconds(13);
    Strike(First(CHARACTER_TYPE::GOLD_STONE), 250);
    EXPECT_EQ(LastSent<float>(UI_INGAME_TIMER), 12);
    EXPECT_EQ(Coins(), 2);
    host.RunSeconds(1.8);
    // After 1.8 seconds about 10.2 remain and no warning has come. One second later it has,
    // exactly once.
    EXPECT_EQ(CountOf(UI_INGAME_TIMER_WARNING), 0);
    host.RunSeconds(1);
    EXPECT_EQ(CountOf(UI_INGAME_TIMER_WARNING), 1);

    Strike(First(CHARACTER_TYPE::GOLD_STONE));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(CountOf(UI_INGAME_TIMER_STOP), 1);
    EXPECT_EQ(won.curIngameGetGold, 10);
}

TEST_F(BattleFlow, AGoldStoneLeftStandingPaysNoGoldAndOnTheLastFloorEndsTheChapter) {
    // With a single floor in the chapter, the result screen takes the place of the stage choice.
    EndOnThisFloor();
    stage.m_nModeClearSec = 2;
    Fight(eStageGameMode::GOLD_STONE, {kStone});

    // Starts the countdown but leaves 100 health, so the time runs out with the stone standing.
    // The gold is lost and the item's 2 rubies are still paid.
    Strike(First(CHARACTER_TYPE::GOLD_STONE), 900);
    ASSERT_TRUE(RunUntilSent(UI_INGAME_GAME_RESULT));
    EXPECT_EQ(won.curIngameGetGold, 0);
    EXPECT_EQ(won.curIngameGetRuby, 2);
    EXPECT_EQ(CountOf(INGAME_STAGE_SELECT_POPUP_OPEN), 0);
}

TEST_F(BattleFlow, ABomberCostsHealthOrShieldAndItsItemsUnlessItIsKilledInTime) {
    struct Case {
        bool killed;
        int shield, health, rubies;
    };
    stage.m_nModeClearSec = 2;
    // An explosion takes an unshielded avatar down to 1 health. A shield, even one of 50, is used
    // up instead and leaves the 1000 untouched. Killing the bomber in time prevents both and keeps
    // the 2 rubies, while the 10 gold is paid in all three cases.
    for (const Case c : {Case{false, 0, 1, 0}, {false, 50, 1000, 0}, {true, 0, 1000, 2}}) {
        Fight(eStageGameMode::BIG_BOMBER, {kBomber});
        Avatar().GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::SHILED_HP, c.shield, 0);
        // An ally away from the avatar shows that the explosion also kills the player's other
        // units.
        Unit& ally = Friend({-3, 0, 0});

        Strike(First(CHARACTER_TYPE::BIG_BOMBER), c.killed ? 9999 : 1);
        ASSERT_TRUE(host.RunUntil([] { return !InGame().IsPlay(); }, 3));
        EXPECT_EQ(InGame().BattleResult, eStageResult::SUCCESS);
        EXPECT_EQ(ally.IsDead(), !c.killed);
        EXPECT_EQ(Avatar().Health(), c.health);
        EXPECT_FALSE(Avatar().GetUnitInfo().IsShield());
        EXPECT_EQ(won.curIngameGetRuby, c.rubies);
        EXPECT_EQ(won.curIngameGetGold, 10);

        // Leaving in the middle of the result leaves nothing to the next run.
        Send(INGAME_EXIT);
        GiveRow(WorldTable{.m_nindex = kBomber, .m_nMonsterID = {kBomber}});
        // Gives any step left over from the abandoned result time to run, so a late popup would be
        // noticed.
        host.RunSeconds(5);
        EXPECT_EQ(CountOf(INGAME_STAGE_SELECT_POPUP_OPEN), 0);
        SceneMgr::Instance().SetScene(SceneID::GAME, true);
    }
}

}  // namespace
}  // namespace Testing
