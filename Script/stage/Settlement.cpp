/*
 * Turns the result of a run into changes of the profile, and gathers in one popup record what the
 * player is shown of them. SettleChapter checks the difficulty and the chapter before it touches
 * anything, then has the helpers pay experience, pay goods and cards, and open the next chapter.
 * The helpers change the same CommonData in place, so the saves come after all of them and the
 * popup is sent last.
 */
#include "Script/stage/Settlement.h"

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/records/RunScreenRecords.h"
#include "Script/stage/ChapterRewardInfo.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/rows/AccountTables.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {
namespace {

int MaxAccountLevel() {
    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    // Without a settings row the cap is 0, so no experience is paid and no level is gained.
    return settings ? settings->m_nMaxLevel : 0;
}

/// The total experience that completes a level; 0 for one without a row.
int NeedExp(int level) {
    const AccountLevelTable* row = JTableHelper::GetAccountLevelTable(AccountLevelId(level));
    return row ? row->m_nNeedAccountExp : 0;
}

/// How far the account is through its level, from 0 to 1.
float LevelGauge(const UserInfo& user, std::string_view caption) {
    Log::Info("{} LEVEL : {}, EXP : {}, MAXEXP : {}", caption, user.USER_LEVEL, user.USER_EXP,
              NeedExp(user.USER_LEVEL));
    return user.LevelShare();
}

// Experience is a running total that a level-up does not reduce. With 250 held, 200 won and needs
// of 300, 450 and 700 for levels 3 to 5, a level 3 account reaches 450, passes two levels and
// stops at 5.
void PayExperience(CommonData& profile, int runExp, UI_GameResultPopupData& shown) {
    UserInfo& user = *profile.gameUserInfo;
    const int maxLevel = MaxAccountLevel();
    const int exp = user.USER_LEVEL < maxLevel ? runExp : 0;
    Log::Info("BATTLE EXP : {}", exp);

    shown.ExpBarGauge = LevelGauge(user, "BEFOR");
    user.USER_EXP += exp;
    // The test for a need above 0 stops the climb at a level without a row, whose need of 0 would
    // otherwise count as met.
    while (user.USER_LEVEL < maxLevel && NeedExp(user.USER_LEVEL) > 0 && user.USER_EXP >= NeedExp(user.USER_LEVEL)) {
        ++user.USER_LEVEL;
        ++shown.LevelUPCount;
    }
    shown.NextExpBarGauge = LevelGauge(user, "NEXT");
    if (shown.LevelUPCount > 0) profile.AccountLevelUp();
}

void PayGoodsAndCards(CommonData& profile, const ChapterRewardInfo& won, UI_GameResultPopupData& shown) {
    Reward reward;
    for (const auto& [type, amount] : won.Goods()) {
        reward.AddGoods(type, amount);
        shown.dicItemIdx[ToInt(type)] = amount;
    }
    for (const int unitId : won.listCurIngameGetVarurIds) {
        reward.AddVarur(unitId);
        // Cards are counted by id, so one won twice is shown as a single entry of 2.
        ++shown.dicVarurIdx[unitId];
    }
    profile.Grant(reward);

    for (int grade = 0; grade < kVarurGradeCount; ++grade) {
        if (won.curIngameGetPiece[grade] > 0) profile.redDotData.VARUR_PIECE.insert(ToInt(PieceOf(VARUR_GRADE{grade})));
    }
}

void OpenNextChapter(CommonData& profile) {
    const ChapterTable* cleared = JTableHelper::GetChapterTable(profile.CURR_CHAPTER_ID());
    if (!cleared) return;
    const auto [easy, normal, hard] = cleared->m_nOpenChapterIdx;
    if (easy == 0) return;  // The last chapter.
    if (!profile.GetDicChapter().contains(easy)) return Log::Warning("ERROR [{}] OpenChapterID", cleared->m_nindex);

    const ChapterInfo& next = profile.GetDicChapter().at(easy);
    // A chapter that is already open is not new: the id goes back to 0 and nothing is reported.
    profile.NEW_CHAPTER_ID = next.IsOpen ? 0 : easy;
    if (next.IsOpen) return;
    profile.OpenNextChapter(easy, normal, hard);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::REPORT_ACHIEVEMENT,
                                        fmt::format("achievementAchieveChapter{}", next.SlotNum));
}

}  // namespace

void SettleChapter(const ChapterRewardInfo& reward, eStageResult result) {
    CommonData& profile = CommonData::Instance();
    const int difficulty = ToInt(profile.DIFFICULTY);
    if (difficulty < 0 || difficulty >= kDifficultyCount)
        return Log::Warning("ERROR CommonData.Instance.DIFFICULTY : {}", difficulty);
    ChapterInfo* chapter = profile.GetCurrentChapterInfo();
    if (!chapter) return Log::Warning("ERROR chapterInfo is null");

    const WorldMgr& world = WorldMgr::Instance();
    // A run lost on floor 7 counts as 6, and one lost on floor 1 as 0.
    const int floor = std::max(world.GameStageData.currentFloor - (result == eStageResult::FAIL ? 1 : 0), 0);
    UI_GameResultPopupData shown;
    shown.ChatperIdx = world.CurrentChapterId;
    shown.MaxStage = floor;
    // Only a higher floor is a best score; equalling the old one is not.
    shown.BestScore = floor > chapter->ClearStageCount;
    if (shown.BestScore) chapter->ClearStageCount = floor;

    // The levels come first: they fill the stamina up to the new cap, and the stamina won goes on top of that.
    PayExperience(profile, reward.curIngameExp, shown);
    PayGoodsAndCards(profile, reward, shown);
    if (result == eStageResult::SUCCESS) OpenNextChapter(profile);

    profile.SaveUserData();
    profile.SaveChapter();
    profile.SaveSynchronise();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_GAME_RESULT, shown);
}

}  // namespace VOzizevode
