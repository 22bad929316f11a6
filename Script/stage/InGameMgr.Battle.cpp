/*
 * Drives a battle from its start through its waves. BattleStart resets the counters, builds the
 * nexuses and towers and then switches _isPlay on, which lets Update do its work every frame.
 * Update asks StageWaveRespawn whether the next wave is due, by time or by the enemy count; if so,
 * BATTLE_NEXT_WAVE goes out and WaveWating blocks further requests until SpawnWave has placed the
 * units. Spawning itself goes through scene messages to GameScene.
 */
#include "Script/stage/InGameMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/stage/GameScene.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/Nexus.h"

namespace VOzizevode {

using enum SceneMsgID;

void InGameMgr::BattleStart() {
    // Comes first, since it also clears _isPlay: if the wave row is missing below, Update stays
    // idle.
    BattleInfoReset();
    SeedMana();
    LevelUpCount = 0;
    if (stageMode == eStageGameMode::NEXUS) {
        CreateMyNexus();
        CreateEnemyNexus();
        CalcMyNexusCount();
    }
    skillMgr.BattleStart();

    const WaveTable* wave = CurrentWave();
    if (!wave) return Log::Error("BattleStart - waveGroupId({}) - Table Null", CurrentWaveGroupId);
    MakeMidTower(wave->m_nPointWorldIdx);
    GameScene::SetCameraArea(*wave);
    // Has to follow CreateEnemyNexus, because in NEXUS mode it counts the enemy nexuses.
    CalcEnemyCount();
    _isPlay = true;
    if (IsTimed(stageMode)) StageLimitTime = static_cast<float>(wave->m_nModeClearSec);

    SceneMgr& scenes = SceneMgr::Instance();
    scenes.SendSceneEvent(UI_INGAME_EXP_SETTING, chapterReward.curIngameExp);
    scenes.SendSceneEvent(UI_INGAME_GOLD_SETTING, chapterReward.curIngameGetGold);
    scenes.SendSceneEvent(UI_INGAME_WAVE_COUNT_SETTING, true);
    SendWaveCount();
    if (GameScene* scene = GameScene::Current()) scene->EnableAvatar(CurrentWaveGroupId);
}

void InGameMgr::BattleInfoReset() {
    _AvaterState = {};
    _EnemyState = {};
    _isPlay = false;
    BattleResult = eStageResult::NONE;
    _enemyCount = 0;
    StagePlayTime = 0;
    WaveWating = false;
    // Drop numbers start again from 0 in each battle.
    dropIndex = 0;
    isBossKill = false;
    ResetTimedEvent();
    ClearDeckCoolTime();
    SoundMgr::Instance().AllStopSFX();
}

void InGameMgr::Update() {
    if (isPause || !_isPlay) return;
    CalcStagePlayTime();
    StageWaveRespawn();
    CheckGoldStone();
    CheckStageResult();
    // Tested again in case one of the calls above has ended the battle; the gauge then no longer
    // charges.
    if (_isPlay) AutoChargeGauge();
    skillMgr.Update();
}

void InGameMgr::MakeMidTower(std::span<const int> worldIds) {
    for (const int id : worldIds) {
        // A list entry of 0 or less stands for no tower.
        if (id <= 0) continue;
        SceneMgr::Instance().SendSceneEvent(BATTLE_SUMMON_MID_TOWER,
                                            SpawnInfo{CurrentWaveGroupId, id, eTeamType::PLAYER});
    }
}

void InGameMgr::StageWaveRespawn() {
    // Checked before the early return, so the special wave can still come after the last ordinary
    // one.
    if (stageMode == eStageGameMode::NEXUS && specialWaveId != 0) ReleaseSpecialWave();
    if (AreAllWavesReleased() || WaveWating) return;

    const WaveInfo& wave = listCurrentWaveInfo[CurrentWaveCount];
    const bool isDue = respawnType == eStageRespawnType::TIME ? StagePlayTime >= static_cast<float>(wave.waveSpawnTime)
                                                              : _enemyCount <= 0;
    if (!isDue) return;
    // Set before the message because SpawnWave clears it. The other way round, a handler that
    // spawned at once would have its clearing undone and no further wave would come.
    WaveWating = true;
    SceneMgr::Instance().SendSceneEvent(BATTLE_NEXT_WAVE);
    // Moves the index only after the message, so a handler that runs at once still finds this
    // wave.
    ProgressNextWave();
}

bool InGameMgr::AreAllWavesReleased() const {
    return CurrentWaveCount >= std::ssize(listCurrentWaveInfo);
}

// A nexus is low when its share of health is strictly below specialWaveCondition, measured in
// kRateScale. Multiplying crosswise in 64 bits avoids both rounding and overflow: with a maximum
// of 2000 and a condition of half the scale, 999 is low and 1000 is not. With no enemy nexus alive
// nothing is released.
void InGameMgr::ReleaseSpecialWave() {
    const auto isLow = [this](const Nexus* nexus) {
        return std::int64_t{nexus->Health()} * kRateScale < std::int64_t{nexus->MaxHealth()} * specialWaveCondition;
    };
    if (std::ranges::none_of(PlayerMgr::Instance().GetAliveNexus(eTeamType::ENEMY), isLow)) return;

    // The exchange sets the id to 0, which keeps StageWaveRespawn from releasing this wave twice.
    const SpawnInfo guards{CurrentWaveGroupId, std::exchange(specialWaveId, 0), eTeamType::ENEMY};
    SceneMgr::Instance().SendSceneEvent(BATTLE_SUMMON_MONSTER, guards);
}

void InGameMgr::SpawnWave() {
    const SpawnInfo wave{CurrentWaveGroupId, GetCurrentWaveWorldId(), eTeamType::ENEMY};
    SceneMgr::Instance().SendSceneEvent(BATTLE_SUMMON_MONSTER, wave);
    // Counted after the spawn message and before the wait ends, so that the next check does not
    // judge by the old count.
    CalcEnemyCount();
    WaveWating = false;
}

int InGameMgr::GetCurrentWaveWorldId() const {
    return AreAllWavesReleased() ? 0 : listCurrentWaveInfo[CurrentWaveCount].worldId;
}

// Needs an unreleased wave, as the index is not checked here. Only waves marked isWaveCheck raise
// the number shown: marked, unmarked, marked raises it by 2 while the index moves by 3.
void InGameMgr::ProgressNextWave() {
    if (listCurrentWaveInfo[CurrentWaveCount].isWaveCheck) ++ShowWaveCount;
    ++CurrentWaveCount;
    SendWaveCount();
}

void InGameMgr::SendWaveCount() const {
    SceneMgr::Instance().SendSceneEvent(UI_INGAME_SET_WAVE_COUNT, ShowWaveCount, MaxShowWaveCount);
}

void InGameMgr::CalcEnemyCount() {
    const PlayerMgr& players = PlayerMgr::Instance();
    _enemyCount = stageMode == eStageGameMode::NEXUS ? players.GetAliveNexusCount(eTeamType::ENEMY)
                                                     : players.GetAliveUnitCount(eTeamType::ENEMY);
}

void InGameMgr::CalcMyNexusCount() {
    _myNexusCount = PlayerMgr::Instance().GetAliveNexusCount(eTeamType::PLAYER);
}

}  // namespace VOzizevode
