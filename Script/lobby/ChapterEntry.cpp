/*
 * Starts a run: it saves the profile, finds the chapter's row, prepares world, deck and stage, and
 * then asks for the game scene or cleans up.
 */
#include "Script/lobby/ChapterEntry.h"

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {
namespace {

bool PrepareRun(const ChapterTable& chapter) {
    const auto& profile = CommonData::Instance();
    auto& run = InGameMgr::Instance();
    auto& world = WorldMgr::Instance();
    JDataTableMgr::Instance().LoadWorldTable(chapter.m_szWorldFileName);
    for (int slot = 0; slot < UserInfo::kDeckSize; ++slot) {
        run.SetDeckData(slot, profile.gameUserInfo->GetDeckData(profile.CURR_DECK_NUM, slot).get());
    }
    // InitStageData dereferences the current stage, so it is reached only once InitChapterData has
    // succeeded.
    if (!world.InitChapterData(chapter.m_nindex) || !run.InitStageData(*world.GameStageData.curStageInfo)) return false;
    run.ResetMyNexusHp();
    return true;
}

}  // namespace

bool EnterChapter(int chapterId) {
    CommonData::Instance().SaveChapter();
    CommonData::Instance().SaveSynchronise();
    const ChapterTable* chapter = JTableHelper::GetChapterTable(chapterId);
    if (!chapter) {
        Log::Error("chapterId({}) - Table Null", chapterId);
        return false;
    }

    // The flag starts as false and changes only when PrepareRun returns, so a preparation that is
    // cut short counts as failed.
    bool isPrepared = false;
    Guarded("the chapter's entry", [&] { isPrepared = PrepareRun(*chapter); });
    if (isPrepared) return SceneMgr::Instance().SetScene(SceneID::GAME);
    Log::Error("The chapter {} cannot be entered", chapterId);
    // This undoes the load in PrepareRun. The return for a missing chapter needs no such step,
    // since nothing is loaded by then.
    JDataTableMgr::Instance().UnLoadWorldTable();
    return false;
}

}  // namespace VOzizevode
