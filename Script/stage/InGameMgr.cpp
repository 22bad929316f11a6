/*
 * Sets up the stages of a run and clears the run when it is left. InitStageData turns a crossroads
 * node into one wave row: CandidateWaves gathers the possible rows, one is picked at random, and
 * LoadWaves copies its settings into the stage state. The picked id is remembered in
 * listIgnoreBattleID so that later choices can avoid it, until ExitReset empties the list.
 * CurrentWave looks the row up again from the stored id, so no pointer to it is kept.
 */
#include "Script/stage/InGameMgr.h"

#include "Script/stage/RateRoll.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

/// True for the nodes whose stages a run does not play twice.
bool AvoidsRepeats(const StageInfo& info) {
    // This relies on the order of eStageEventType: a new value placed up to BATTLE_ELITE would
    // also fall under the rule.
    return info.stageType <= eStageEventType::BATTLE_ELITE;
}

}  // namespace

bool InGameMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::HideInHierarchy);
    return true;
}

void InGameMgr::Terminate() {
    skillMgr.Terminate();
    Release();
}

bool InGameMgr::InitStageData(const StageInfo& info) {
    stageClearType = info.clearType;
    stageEventType = info.stageType;
    const WaveGroupTable* group = JTableHelper::GetWaveGroupTable(info.Id);
    if (!group) {
        Log::Error("MakeStageData - WaveGroupTable({}) - Table Null", info.Id);
        return false;
    }
    const std::vector<const WaveTable*> candidates = CandidateWaves(info, group->m_nWaveIdx);
    if (candidates.empty()) {
        Log::Error("MakeStageData - WaveGroupTable({}) has no stage", info.Id);
        return false;
    }

    const WaveTable& wave = *PickOne(candidates);
    if (AvoidsRepeats(info)) listIgnoreBattleID.push_back(wave.m_nindex);
    LoadWaves(wave);
    return true;
}

std::vector<const WaveTable*> InGameMgr::CandidateWaves(const StageInfo& info, std::span<const int> waveIds) const {
    std::vector<const WaveTable*> all;
    std::vector<const WaveTable*> fresh;
    for (const int id : waveIds) {
        const WaveTable* wave = JTableHelper::GetWaveTable(id);
        if (!wave) continue;
        all.push_back(wave);
        // Timed stages stay eligible even when they have been played.
        const bool mayRepeat = !AvoidsRepeats(info) || IsTimed(wave->m_nModeType);
        if (mayRepeat || std::ranges::count(listIgnoreBattleID, id) == 0) fresh.push_back(wave);
    }
    // Repeats are allowed once nothing new is left. Of 11, 12 and 13 with 11 and 12 played, 13
    // remains; with all three played, all three are offered again.
    return fresh.empty() ? all : fresh;
}

void InGameMgr::LoadWaves(const WaveTable& wave) {
    CurrentWaveGroupId = wave.m_nindex;
    stageMode = wave.m_nModeType;
    respawnType = wave.m_nWaveType;
    specialWaveCondition = wave.m_nSpecialCondition;
    specialWaveId = wave.m_nSpecialWorldIdx;

    listCurrentWaveInfo.clear();
    for (std::size_t i = 0; i < wave.m_nWorldIdx.size(); ++i) {
        // An id of 0 is an unused column. The three columns are read by the same index, so the
        // others need an entry wherever a world is set. Worlds 7, 0, 9 with checks 1, 1, 0 give
        // two waves, one of them counted in MaxShowWaveCount.
        if (wave.m_nWorldIdx[i] == 0) continue;
        listCurrentWaveInfo.push_back({.worldId = wave.m_nWorldIdx[i],
                                       .waveSpawnTime = wave.m_nWaveSec[i],
                                       .isWaveCheck = wave.m_nWaveCheck[i] > 0});
    }
    CurrentWaveCount = 0;
    ShowWaveCount = 0;
    MaxShowWaveCount = static_cast<int>(std::ranges::count_if(listCurrentWaveInfo, &WaveInfo::isWaveCheck));
}

void InGameMgr::ExitReset() {
    if (MyAvatar* avatar = PlayerMgr::Instance().Avatar()) avatar->ClearCondition();
    // Left running, the result routine could still open the next stage or send a chapter result
    // with the rewards already cleared.
    m_resultRoutine.Stop();
    chapterReward.Clear();
    ResetMyNexusHp();
    BattleInfoReset();
    skillMgr.Terminate();
    dicAbility.clear();
    isPause = false;
    IsEvent = false;
    CurrentWaveGroupId = 0;
    listIgnoreBattleID.clear();
    isLastStageClear = false;
    ClearDropInfo();
    ClearDropObj();
}

const WaveTable* InGameMgr::CurrentWave() const {
    return JTableHelper::GetWaveTable(CurrentWaveGroupId);
}

float InGameMgr::GetRandValue(float value, float range, bool add) {
    // A value of 5 with a range of 1 gives 4 to 6, or -6 to -4 without `add`.
    const float result = Random().Range(value - range, value + range);
    return add ? result : -result;
}

}  // namespace VOzizevode
