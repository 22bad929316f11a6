/*
 * Settles finished runs with a reward and a result, then checks the popup data that goes out and
 * the account that remains. The fixture keeps one reward for a whole test, so settling twice
 * without changing it offers the same goods again. A restart stands before the checks of saved
 * values, so that they read what was stored and not what was left in memory.
 */
#include "Script/player/records/RunScreenRecords.h"
#include "Script/stage/Settlement.h"
#include "Script/stage/WorldMgr.h"
#include "Tests/support/BattleTest.h"

namespace Testing {
namespace {

using namespace VOzizevode;
using enum SceneMsgID;
using enum eStageResult;

/// An account level takes 100 experience, and the tenth is the last.
class Settlement : public BattleTest {
protected:
    UI_GameResultPopupData Settle(eStageResult result, int floor) {
        WorldMgr::Instance().GameStageData.currentFloor = floor;
        SettleChapter(reward, result);
        return LastSent<UI_GameResultPopupData>(UI_INGAME_GAME_RESULT);
    }

    ChapterRewardInfo reward;
};

TEST_F(Settlement, TheFloorOfADeathDoesNotCountTowardsTheBest) {
    struct Case {
        eStageResult result;
        int floor, reached;
        bool best;
    };
    // The cases share one profile, so their order matters. Dying on floor 5 counts as 4 and beats
    // the 0 before it, the same run again is no new best, and a win on 10 counts in full.
    for (const Case c : {Case{FAIL, 1, 0, false},
                         {FAIL, 5, 4, true},
                         {FAIL, 5, 4, false},
                         {SUCCESS, 10, 10, true},
                         {FAIL, 3, 2, false}}) {
        const auto shown = Settle(c.result, c.floor);
        EXPECT_EQ(std::pair(shown.MaxStage, shown.BestScore), std::pair(c.reached, c.best));
    }
    Restart();
    EXPECT_EQ(Profile().GetCurrentChapterInfo()->ClearStageCount, 10);
    EXPECT_EQ(log.Count("ERROR"), 0);  // It is the last chapter.
}

TEST_F(Settlement, ExperienceRaisesLevelsUpToTheLast) {
    User().USER_EXP = 50;
    reward.curIngameExp = 175;
    reward.curIngameGetStamina = 3;
    const auto shown = Settle(FAIL, 2);
    // From 50 the run's 175 lead to 225, which is two levels up, with the bar going from 0.5 to
    // 0.25.
    EXPECT_EQ(shown.LevelUPCount, 2);
    EXPECT_EQ(std::pair(shown.ExpBarGauge, shown.NextExpBarGauge), std::pair(0.5F, 0.25F));
    EXPECT_EQ(User().USER_STAMINA, kStaminaCap + 2 + 3);

    reward.curIngameExp = 5000;
    // Seven more levels reach the tenth. The 5000 of the settlement after it are not added: the
    // total stays at 225 + 5000 = 5225 and the bar stands full.
    EXPECT_EQ(Settle(FAIL, 2).LevelUPCount, 7);
    EXPECT_EQ(Settle(FAIL, 2).NextExpBarGauge, 1);
    Restart();
    EXPECT_EQ(std::pair(User().USER_LEVEL, User().USER_EXP), std::pair(10, 5225));
}

TEST_F(Settlement, GoodsAndCardsAreShownAndSaved) {
    const int gold = User().USER_GOLD;
    reward.Add(WealthType::PIECE_EPIC, 2);
    reward.Add(WealthType::GOLD, 30);
    reward.Add(WealthType::CARD_RARE, 1);
    reward.listCurIngameGetVarurIds.assign(3, kVarur.back());

    const auto shown = Settle(FAIL, 2);
    EXPECT_EQ(shown.dicItemIdx,
              (OrderedMap<int, int>{{ToInt(WealthType::GOLD), 30}, {ToInt(WealthType::PIECE_EPIC), 2}}));
    EXPECT_EQ(shown.dicVarurIdx.at(kVarur.back()), 3);
    EXPECT_TRUE(Profile().redDotData.VARUR_PIECE.contains(ToInt(WealthType::PIECE_EPIC)));
    Restart();
    EXPECT_EQ(User().USER_GOLD, gold + 30);
    EXPECT_EQ(User().GetVarurPieceCount(VARUR_GRADE::EPIC), 2);
    EXPECT_EQ(User().FindVarur(kVarur.back())->cardCount, 3);
}

TEST_F(Settlement, OnlyTheFirstWinOpensTheNextChapter) {
    constexpr int kNext = kChapter + 1;
    GiveRow<ChapterTable>(kNext);
    Edit<ChapterTable>(kChapter).m_nOpenChapterIdx = {kNext};
    Restart();

    Settle(FAIL, 10);
    EXPECT_FALSE(Profile().GetChapterInfo(kNext)->IsOpen);
    Settle(SUCCESS, 10);
    EXPECT_EQ(Profile().NEW_CHAPTER_ID, kNext);
    EXPECT_EQ(LastSent<std::string>(REPORT_ACHIEVEMENT), "achievementAchieveChapter1");
    Restart();
    Settle(SUCCESS, 10);
    EXPECT_EQ(Profile().NEW_CHAPTER_ID, 0);
    EXPECT_EQ(CountOf(REPORT_ACHIEVEMENT), 1);
}

TEST_F(Settlement, ARunIsSettledOnce) {
    const int gold = User().USER_GOLD;
    reward.curIngameGetGold = 30;
    EnterChapter();
    // The result comes as a message here. The second must find the run already settled, or the 30
    // gold would be paid twice.
    for (int time = 0; time < 2; ++time) Send(INGAME_CHAPTER_RESULT, reward, FAIL);
    EXPECT_EQ(User().USER_GOLD, gold + 30);
    EXPECT_EQ(CountOf(UI_INGAME_GAME_RESULT), 1);
}

}  // namespace
}  // namespace Testing
