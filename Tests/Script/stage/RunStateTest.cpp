/*
 * Checks the rules that a run keeps between and around its battles: mana, deck cooldowns,
 * abilities, random drops, the choice of stages and the tree of floors, and event choices. Most
 * tests set the table rows, call the run or world manager directly, and compare the result with a
 * sum worked out by hand. Those about saved data call Restart() first, so that what they read must
 * have been stored.
 */
#include <set>

#include "Script/player/records/RunScreenRecords.h"
#include "Script/stage/DropCoin.h"
#include "Script/stage/WorldMgr.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SceneMsgID;

using RunState = BattleTest;

TEST_F(RunState, AChargeCompletesOneManaAtMostAndNoneBeyondTen) {
    struct Case {
        int mana, gauge, points, manaAfter, gaugeAfter;
    };
    // A full gauge is 100. From 40, 60 points complete one mana with nothing left, and 250 make
    // 290, which also gives one and keeps 190. With 10 mana or more the gauge still drops by 100
    // (90 + 20 leaves 10), but no mana is added.
    for (const Case c : {Case{1, 40, 59, 1, 99},
                         {1, 40, 60, 2, 0},
                         {1, 40, 250, 2, 190},
                         {10, 90, 20, 10, 10},
                         {12, 90, 20, 12, 10}}) {
        BattleStateInfo state{c.mana, c.gauge};
        InGameMgr::UpdateMana(state, c.points);
        EXPECT_EQ(std::pair(state.Mana, state.ManachargePoint), std::pair(c.manaAfter, c.gaugeAfter));
    }
    // The player has 1 mana, so asking for 2 must fail without taking anything. The next call can
    // then still spend that 1.
    EXPECT_FALSE(InGame().ConsumeMana(eTeamType::PLAYER, 2));
    EXPECT_TRUE(InGame().ConsumeMana(eTeamType::PLAYER, 1));
    EXPECT_EQ(InGame().GetBattleStateInfo(eTeamType::PLAYER)->Mana, 0);
    EXPECT_EQ(InGame().GetBattleStateInfo(eTeamType::ENEMY)->Mana, 1);
}

TEST_F(RunState, ASlotCoolsDownThroughAPauseUntilItIsCleared) {
    Edit<UnitLevelUpTable>(kSoldier).m_nSummoncCoolTime = 4;
    InGame().SetDeckData(1, kSoldier, 1);
    EXPECT_EQ(InGame().GetCurrDeckCount(), 1);
    // Slot 5 was given no unit, and a cool time above zero keeps it from looking ready.
    EXPECT_GT(InGame().GetDeckCoolTime(5), 0);

    InGame().PlayDeckCoolTime(1);
    // Starting a slot that is already cooling must not add time: 4 seconds less the one below
    // leaves 3, pause or not.
    InGame().PlayDeckCoolTime(1);
    InGame().Pause();
    host.RunSeconds(1);
    EXPECT_NEAR(InGame().GetDeckCoolTime(1), 3, 0.02);
    InGame().ClearDeckCoolTime();
    EXPECT_EQ(InGame().GetDeckCoolTime(1), 0);
    // Clearing also has to tell the display, or it would go on showing the old time.
    EXPECT_EQ(LastSent<UI_SummonCoolTimeInfo>(UI_INGAME_COOLTIME_SETTING).curTime, 0);
}

TEST_F(RunState, AWeaponReplacesTheOtherWeaponsOnly) {
    const int sword = ToInt(SPECIAL_ABILITY_IDX::SWORD);
    const int bow = ToInt(SPECIAL_ABILITY_IDX::BOW);
    // Ability 1 is no weapon and keeps both its levels. Taking the bow removes both levels of the
    // sword, and the second bow then stacks on the first.
    for (const int id : {1, sword, sword, 1, bow, bow}) InGame().AddAbility(id);
    EXPECT_EQ(InGame().GetAbility(1), 2);
    EXPECT_EQ(InGame().GetAbility(sword), 0);
    EXPECT_EQ(InGame().GetAbility(bow), 2);
}

TEST_F(RunState, CardsAndGoodsShareOneRollAndAnEmptyGroupPassesItOn) {
    constexpr int kDraws = 10'000;
    constexpr int kGold = ToInt(WealthType::GOLD);
    // Out of 10,000, 3000 go to cards and 2000 to goods, and the remaining half gives nothing.
    GiveRow(DropTable{1, {1}, {1}, {3000}, {2000}});
    // Index 0 is an empty entry. It must take no share of the draws, so all goods are gold at 2
    // apiece.
    GiveRow(WealthDropGroupTable{.m_nindex = 1, .m_nWealthIdx = {0, kGold}, .m_nWealthValue = {9, 2}});
    // Keeps a reference to the row, so emptying it later changes the second round of draws.
    auto& cards = GiveRow(UnitDropGroupTable{.m_nindex = 1, .m_nUnitIdx = {kSoldier, kFlyer}});

    const RandomItemInfo items = InGameMgr::CalcRandomItems(1, kDraws);
    // The 3000 card draws split evenly between the two units.
    EXPECT_NEAR(std::ranges::count(items.listRandUnits, kSoldier), 1500, 150);
    EXPECT_NEAR(std::ranges::count(items.listRandUnits, kFlyer), 1500, 150);
    EXPECT_NEAR(items.dicRandItems.at(kGold).value, 2 * 2000, 300);

    cards.m_nUnitIdx = {};
    // With no card to give, the 3000 card draws pass to the goods: 2000 + 3000 = 5000 draws of 2
    // gold.
    EXPECT_NEAR(InGameMgr::CalcRandomItems(1, kDraws).dicRandItems.at(kGold).value, 2 * 5000, 300);
}

TEST_F(RunState, ACoinBouncesThreeTimesAlongItsDirection) {
    Node* coin = Node::Create("Coin");
    coin->AddComponent<DropCoin>()->Play({1, 0, 0}, kForward, 3);
    host.RunSeconds(3);
    // Each bounce covers 0.3 of the one before, so the coin ends 3 + 0.9 + 0.27 = 4.17 along the
    // direction from where it started.
    EXPECT_NEAR(glm::distance(coin->Position(), Vec3(1, 0, 3 + 0.9 + 0.27)), 0, 1e-3);
}

TEST_F(RunState, NoStageIsRepeatedWhileTheGroupHasAnotherOrItIsTimed) {
    for (const int id : {2, 3}) GiveRow<WaveTable>(id);
    // Stages 1, 2 and 3 can be played. The 0 is an empty slot and 99 has no row, so neither may be
    // picked.
    GiveRow(WaveGroupTable{.m_nindex = 2, .m_nWaveIdx = {1, 0, 2, 3, 99}});
    StageInfo node;
    node.Id = 2;
    const auto play = [&](int times) {
        std::set<int> played;
        for (int i = 0; i < times; ++i) {
            EXPECT_TRUE(InGame().InitStageData(node));
            played.insert(InGame().CurrentWaveGroupId);
        }
        return played;
    };

    // Three plays giving three different stages means that none was repeated.
    EXPECT_EQ(play(3), (std::set{1, 2, 3}));
    // The group is used up by now, so stages have to repeat, and picking one must still succeed.
    EXPECT_EQ(play(40), (std::set{1, 2, 3}));
    Edit<WaveTable>(2).m_nModeType = eStageGameMode::BIG_BOMBER;
    // As a BIG_BOMBER stage, 2 comes up in all ten plays although it was played before.
    EXPECT_EQ(play(10), std::set{2});
}

TEST_F(RunState, EachFloorAndSideRollsInItsOwnGroup) {
    for (int id = 2; id <= 9; ++id) {
        // Each group yields a stage with the group's own number, so a node's Id tells which group
        // the floor was rolled in.
        GiveRow(WorldGroupTable{.m_nindex = id, .m_nWaveIdxElite = id, .m_nWaveEliteRate = kRateScale});
    }
    GiveRow(ChapterTable{.m_nindex = 1,
                         .m_nStageCount = 9,
                         .m_nStartWorldIdx = {2, 3, 2, 2},
                         .m_nRowWorldIdx = 4,
                         .m_nRowWorldStart = 3,
                         .m_nRowWorldEnd = 4,
                         .m_nMidWorldIdx = 5,
                         .m_nMidWorldStart = 5,
                         .m_nMidWorldEnd = 6,
                         .m_nHighWorldIdx = 6,
                         .m_nHighWorldStart = 7,
                         .m_nBossWorldIdx = 9,
                         .m_nLEventStageCount = 3,
                         .m_nLWorldGroupIdx = 7,
                         .m_nREventStageCount = 4,
                         .m_nRWorldGroupIdx = 8});
    const auto groups = [](eSelectDirType side) {
        std::string ids;
        // Ends when no node is returned past floor 9. The ids have one digit each, so a
        // character's place in the string is its floor.
        for (int floor = 1; const auto node = WorldMgr::MakeStageInfo(side, 1, floor); ++floor)
            ids += std::to_string(node->Id);
        return ids;
    };
    // Floors 3 and 6 are the left side's events (7), which take precedence over the row and middle
    // ranges. Floor 9 is also a multiple of 3, but there the boss group wins.
    EXPECT_EQ(groups(eSelectDirType::LEFT), "237457669");
    // Here events (8) fall on floors 4 and 8. Floor 3 shows that the row group, 4, overrides the
    // third start entry, 2.
    EXPECT_EQ(groups(eSelectDirType::RIGHT), "234855689");
}

TEST_F(RunState, TheTreeStaysTwoFloorsAheadAndEachChoiceIsSaved) {
    Edit<ChapterTable>(kChapter).m_nStageCount = 4;
    WorldMgr& world = WorldMgr::Instance();
    world.InitChapterData(kChapter);
    const auto floorsAhead = [&] {
        int floors = 0;
        // Follows the right-hand links from the current node until one is null, so the current
        // floor itself is not counted.
        for (auto node = world.GameStageData.curStageInfo; (node = node->rightStageInfo);) ++floors;
        return floors;
    };

    // Of four floors, two lie ahead from the first and the second, and one from the third.
    for (const int ahead : {2, 2, 1}) {
        EXPECT_EQ(floorsAhead(), ahead);
        const auto chosen = world.GameStageData.curStageInfo->leftStageInfo;
        world.SetSelectStageData(eSelectDirType::LEFT);
        EXPECT_EQ(world.GameStageData.curStageInfo, chosen);
    }
    // The run stands on the last floor, so this choice is refused with an error and must not be
    // added to the saved count of 3 left and 0 right.
    world.SetSelectStageData(eSelectDirType::RIGHT);
    EXPECT_TRUE(log.TakeError("No stage lies that way"));
    Restart();
    EXPECT_EQ(User().selectStageCount, (std::array{3, 0}));
}

TEST_F(RunState, AnEventStageLetsTheAvatarWalkToItsFigureAtOnce) {
    constexpr int kFigure = 7;
    GiveUnit(kFigure, CHARACTER_TYPE::NPC);
    AddTemplate("Prefabs/Npc/Dummy", R"({"use": "Prefabs/Unit/NpcBody"})");
    // The full camp fire rate makes the roll certain to pick the event stage.
    GiveRow(WorldGroupTable{.m_nindex = kStage, .m_nCampFireIdx = kStage, .m_nCampFireRate = kRateScale});
    GiveRow(WorldTable{.m_nindex = 1, .m_nMonsterID = {kFigure}, .m_fMPosY = {2}});
    Edit<WaveTable>(kStage).m_nWorldIdx = {1};
    Edit<WaveTable>(kStage).m_nEventIdx = 42;

    EnterChapter();
    // The avatar is in place as soon as the chapter is entered, where a battle would first keep it
    // at z = -100.
    EXPECT_EQ(Avatar().GetPosition(), Vec3(0, 0, -8));
    host.RunSeconds(3);
    EXPECT_TRUE(InGame().IsEvent);
    EXPECT_FALSE(InGame().IsPlay());
    // Puts the avatar one step short of the figure at z = 2, close enough to open the event with
    // the stage's index 42.
    Avatar().SetPosition({0, 0, 1});
    ASSERT_TRUE(RunUntilSent(INGAME_OPEN_CAMPFIRE));
    EXPECT_EQ(LastSent<int>(INGAME_OPEN_CAMPFIRE), 42);
}

TEST_F(RunState, EveryChoiceAtAnEventIsCarriedOutAndLeadsToTheCrossroads) {
    GiveRow(CampFireTable{.m_nindex = 1, .m_nHPHeal = 2000});
    AddAvatar().SetHealth(100);
    Send(INGAME_CAMPFIRE_SLEEP, 1);
    // Camp fire 99 has no row and heals nothing, but the run still has to go on. The first one
    // restores a fifth of 1000, from 100 to 300.
    Send(INGAME_CAMPFIRE_SLEEP, 99);
    EXPECT_EQ(Avatar().Health(), 300);

    Send(INGAME_OPEN_FALLENANGEL_SKILL_SELECT, 0, 5000);
    // Taking ability 5 costs a tenth of the maximum health, 1000 to 900. The refusal before it,
    // with ability 0, costs nothing despite its 5000.
    Send(INGAME_OPEN_FALLENANGEL_SKILL_SELECT, 5, 1000);
    Send(INGAME_DWARF_SHOP_SKILL_SELECT, 5);
    EXPECT_EQ(Avatar().MaxHealth(), 900);
    EXPECT_EQ(InGame().GetAbility(5), 2);

    User().USER_GOLD = 100;
    User().USER_DIA = 10;
    const int keys = User().KEY_GOLD;
    // This offer is paid in rubies, 10 - 7 = 3, and the next one in gold, 100 - 60 = 40.
    Send(INGAME_BLACKMARKET_BUY, UI_BlackMarketData{true, kVarur.back(), true}, 7);
    Send(INGAME_BLACKMARKET_BUY, UI_BlackMarketData{false, ToInt(WealthType::KEY_GOLD), false, 2}, 60);
    // Only 40 gold is left, so this purchase fails: no keys are added and nothing is taken.
    Send(INGAME_BLACKMARKET_BUY, UI_BlackMarketData{false, ToInt(WealthType::KEY_GOLD), false, 2}, 60);
    Restart();
    EXPECT_TRUE(User().FindVarur(kVarur.back()));
    EXPECT_EQ(User().KEY_GOLD, keys + 2);
    EXPECT_EQ(std::pair(User().USER_GOLD, User().USER_DIA), std::pair(40, 3));
    // All eight messages above open the stage choice, including those that had no effect.
    EXPECT_EQ(CountOf(INGAME_STAGE_SELECT_POPUP_OPEN), 8);
}

}  // namespace
}  // namespace Testing
