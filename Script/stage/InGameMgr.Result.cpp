/*
 * Decides when a battle is over, pays for it and leads on to what comes next. CheckStageResult
 * applies the rule of the stage mode and ends in BattleEnd, directly for a loss or through
 * WinStage for a win. A win is paid by PayStage inside BattleEnd, before the field is swept; then
 * the result routine collects the drops, lets the experience gauge fill and opens either the next
 * choice or the chapter result. LevelUpCount links the two halves: PayStage sets it and InGameNext
 * reads it.
 */
#include "Script/stage/InGameMgr.h"
#include "Engine/core/Signal.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {

using enum SceneMsgID;

namespace {

constexpr float kVictorsLeaveAfter = 2;
/// The breath before and after the experience gauge fills.
constexpr float kResultPause = 0.3F;
constexpr float kChapterResultDelay = 1;

// Null when either table row is absent. GetLevel then answers 0, and InGameNext opens the stage
// selection.
const CharacterLevelTable* RunLevels() {
    const ChapterTable* chapter = JTableHelper::GetChapterTable(WorldMgr::Instance().CurrentChapterId);
    return chapter ? JTableHelper::GetCharacterLevelTable(chapter->m_nCharacterExpIdx) : nullptr;
}

}  // namespace

void InGameMgr::CheckStageResult() {
    const bool bossFell = isBossKill || isLastStageClear;
    switch (stageMode) {
        case eStageGameMode::COMMON:
            // An empty field is not enough here: between two waves there may be no enemy left, so
            // all waves must have been released as well.
            if (bossFell || (_enemyCount <= 0 && AreAllWavesReleased())) WinStage();
            break;
        case eStageGameMode::NEXUS:
            // The player's nexuses are checked first, so if both sides reach zero together the
            // stage is lost.
            if (_myNexusCount <= 0) return BattleEnd(eStageResult::FAIL);
            if (_enemyCount <= 0) WinStage();
            break;
        case eStageGameMode::GOLD_STONE:
        case eStageGameMode::BIG_BOMBER:
            // Running out of time costs rewards or health, but the stage is won all the same.
            if (!bossFell && !(isFirstAttack_Event && GetStageLimit())) return;
            // This has to precede WinStage: the blast may set the avatar's health to 1, and the
            // recovery in PayStage is then added to that. The other way round the blast would wipe
            // out the recovery.
            if (!bossFell && stageMode == eStageGameMode::BIG_BOMBER) DetonateBomber();
            SceneMgr::Instance().SendSceneEvent(UI_INGAME_TIMER_STOP);
            WinStage();
            break;
    }
}

void InGameMgr::WinStage() {
    // The last floor ends the chapter however its stage was won, also when a timed stage ran out: it has no ways on.
    BattleEnd(eStageResult::SUCCESS);
    // The handle is kept so that ExitReset can stop the routine while it is still waiting.
    m_resultRoutine = StartRoutine(CoProcessInGameResult(!WorldMgr::Instance().IsLastFloor()));
}

void InGameMgr::BattleEnd(eStageResult result) {
    _isPlay = false;
    BattleResult = result;

    PlayerMgr& players = PlayerMgr::Instance();
    if (result == eStageResult::FAIL) {
        // A revival leaves at once, so INGAME_DIE is not sent and the avatar's condition is not
        // cleared below.
        if (TryAutoRevival()) return;
        SceneMgr::Instance().SendSceneEvent(INGAME_DIE);
    } else if (result == eStageResult::SUCCESS) {
        SceneMgr::Instance().SendSceneEvent(UI_INGAME_BATTLE_CLEAR);
        PayStage();  // First, so that a gold stone that is swept away with the rest does not count as broken.
        players.AllDieVarur(eTeamType::ENEMY);
        players.AllDisappearVarur(eTeamType::PLAYER, kVictorsLeaveAfter);
        skillMgr.BattleEnd();
    }

    if (MyAvatar* avatar = players.Avatar()) {
        avatar->ClearCondition();
        avatar->ClearShaderMaskOrder();
    }
}

bool InGameMgr::TryAutoRevival() {
    MyAvatar* avatar = PlayerMgr::Instance().Avatar();
    if (!avatar || avatar->GetStatus().GetSumCurStat_Int(eStatAttr::AUTO_REVIVAL_COUNT) <= 0) return false;
    PlayerMgr::Instance().AvatarRevival();
    avatar->GetStatus().AddStat(eStatusType::CURRENT, eStatAttr::AUTO_REVIVAL_COUNT, -1, 0);
    return true;
}

void InGameMgr::PayStage() {
    const WaveTable* wave = CurrentWave();
    if (!wave) return;
    const int before = GetLevel();
    chapterReward.curIngameExp += wave->m_nEXP;
    // GetLevel falls back to 0 beyond the last threshold, so the difference can be negative: from
    // level 4 to 0 gives -4, which counts as no level-up.
    LevelUpCount = std::max(GetLevel() - before, 0);
    CalcRewardDropData();
    PlayerMgr::Instance().AddAvaterHP_Rate(wave->m_nRecoveryHpPer);
    PlayerMgr::AddMyNexusHP_Rate(wave->m_nRecoveryHpPer);
}

void InGameMgr::CalcRewardDropData() {
    float goldShare = 1;
    if (stageMode == eStageGameMode::GOLD_STONE) {
        // The share is the part of the stone's health that was lost: 250 left of 1000 gives 0.75.
        // A maximum of 0 pays no gold and avoids a division by zero.
        goldShare =
            MaxGoldStoneHP > 0 ? 1 - static_cast<float>(CurGoldStoneHP) / static_cast<float>(MaxGoldStoneHP) : 0;
    }
    const bool itemsAreLost = stageMode == eStageGameMode::BIG_BOMBER && !isStrikeBomberKill;

    for (const auto& [id, drop] : dicCurWaveDropInfos) {
        // Each record is cut to whole gold by itself, so a share of 0.75 of 101 gold adds 75.
        // Fixed gold is paid even when the items are lost.
        chapterReward.curIngameGetGold += static_cast<int>(goldShare * static_cast<float>(drop.fixedGold));
        if (itemsAreLost) continue;
        std::ranges::copy(drop.randItems.listRandUnits, std::back_inserter(chapterReward.listCurIngameGetVarurIds));
        for (const auto& [goodsId, goods] : drop.randItems.dicRandItems) chapterReward.Add(goods.type, goods.value);
    }
    SceneMgr::Instance().SendSceneEvent(UI_INGAME_GOLD_SETTING, chapterReward.curIngameGetGold);
}

int InGameMgr::GetLevel() const {
    const CharacterLevelTable* levels = RunLevels();
    if (!levels) return 0;
    const auto& needs = levels->m_nNeedExpLevel;
    // The thresholds must ascend for the index to be the level. With 10, 30 and 60, an experience
    // of 30 has passed two and gives 2, while 60 finds no higher threshold and gives 0.
    const auto next = std::ranges::find_if(needs, [this](int need) { return chapterReward.curIngameExp < need; });
    return next == needs.end() ? 0 : static_cast<int>(next - needs.begin());
}

Routine InGameMgr::CoProcessInGameResult(bool isNext) {
    PlayGetDropItems();
    while (!AreDropsGone()) co_await NextFrame();
    co_await Seconds(kResultPause);

    // Cleared before the event is sent: a true left from the previous stage would end the wait
    // below at once, and clearing it afterwards could erase a callback that came immediately. The
    // wait has no time limit, so the HUD must call back.
    IsEndExpAni = false;
    SceneMgr::Instance().SendSceneEvent(UI_INGAME_ANI_EXP_SETTING, chapterReward.curIngameExp,
                                        OnExpAni(Bind(this, &InGameMgr::SetEndExpAni)));
    while (!IsEndExpAni) co_await NextFrame();
    co_await Seconds(kResultPause);

    if (isNext) {
        InGameNext();
    } else {
        co_await Seconds(kChapterResultDelay);
        SceneMgr::Instance().SendSceneEvent(INGAME_CHAPTER_RESULT, chapterReward, eStageResult::SUCCESS);
    }
}

void InGameMgr::InGameNext() {
    SoundMgr::Instance().AllStopSFX();
    const CharacterLevelTable* levels = RunLevels();
    if (LevelUpCount > 0 && levels) {
        SceneMgr::Instance().SendSceneEvent(INGAME_OPEN_VARUR_LEVELUP, levels->m_nLevelUpVarurIdx, LevelUpCount);
    } else {
        SceneMgr::Instance().SendSceneEvent(INGAME_STAGE_SELECT_POPUP_OPEN);
    }
}

}  // namespace VOzizevode
