// The manager of a run. It keeps what lasts from stage to stage (the deck, the abilities, the rewards, the nexus's
// health) and runs the battle of the current stage: its waves, its mana, its drops and its result.
//
// A run begins when the lobby fills the deck and chooses the first stage, and ends with `ExitReset`. A pause stops the
// per-frame step and the units, but no routine: cool times, drop flights and the result routine go on.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Script/combat/skills/SkillMgr.h"
#include "Script/framework/Singleton.h"
#include "Script/player/UnitData.h"
#include "Script/player/records/DropRecords.h"
#include "Script/player/records/StageRecords.h"
#include "Script/stage/BattleStateInfo.h"
#include "Script/stage/ChapterRewardInfo.h"
#include "Script/stage/eStageResult.h"
#include "Script/units/entity/EntityTypes.h"

namespace VOzizevode {

class Unit;
class UnitInfo;
struct WaveTable;

class InGameMgr final : public JMonoPersistSingleton<InGameMgr>, public ICommonMgr {
public:
    static constexpr int kDeckSlots = 5;
    using Deck = std::array<UnitData, kDeckSlots>;
    /// The HUD calls it with true when the experience gauge has filled.
    using OnExpAni = std::function<void(bool)>;

    /// An ability of the run, and how often it has been taken.
    struct Ability {
        int id = 0;  ///< SkillListTable id.
        int count = 0;
    };

    // InGameMgr.cpp: the run and its stages.

    bool Initialize(Node* refParent) override;
    void Terminate() override;
    /// Chooses the stage among those of a crossroads node and loads its waves. False leaves the stage as it was.
    bool InitStageData(const StageInfo& info);
    void ExitReset();
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }
    bool IsPause() const { return isPause; }
    class SkillMgr& SkillMgr() {
        return skillMgr;
    }
    /// The row of the current stage, or null.
    const WaveTable* CurrentWave() const;
    /// A uniform number within `range` of `value`; negated unless `add`.
    static float GetRandValue(float value, float range, bool add);

    int CurrentWaveGroupId = 0;  ///< The WaveTable id of the current stage; 0 outside a run.
    eStageEventType stageEventType{};
    eStageClearType stageClearType{};
    eStageGameMode stageMode{};
    bool IsEvent = false;                ///< The figure of an event stage is still to be visited.
    bool isSelectStageViewLock = false;  ///< Hides the stages after the next at the crossroads.
    ChapterRewardInfo chapterReward;

    // InGameMgr.Battle.cpp: the start, the waves and the frame of a battle.

    void BattleStart();
    void BattleInfoReset();
    /// True while a battle runs: not before its start, after its end, or in an event stage.
    bool IsPlay() const { return _isPlay; }
    void BattlePlay(bool isPlaying) { _isPlay = isPlaying; }
    /// Places the wave that has been released.
    void SpawnWave();
    int GetCurrentWaveWorldId() const;
    /// The enemies that keep the stage going: their nexuses in a nexus stage, otherwise all.
    void CalcEnemyCount();
    void CalcMyNexusCount();
    int EnemyCount() const { return _enemyCount; }
    int MyNexusCount() const { return _myNexusCount; }

    int CurrentWaveCount = 0;  ///< Waves released so far.
    bool WaveWating = false;   ///< A released wave is still to be placed.

    // InGameMgr.Timer.cpp: the gold stone and the big bomber. Their time runs from the first hit.

    void AttackGoldStone(int id);
    void AttackBigBomber();
    void StartTimer();
    /// True once the time has run out.
    bool GetStageLimit() const { return RemainingTime() <= 0; }
    /// The seconds left, which stand still while the battle does. Negative once they have run out.
    float RemainingTime() const { return StageLimitTime - (StagePlayTime - StageEventStartTime); }

    bool isFirstAttack_Event = false;
    bool isStrikeBomberKill = false;  ///< The bomber was killed in time.
    int CurGoldStoneHP = 0;           ///< This and the maximum are recorded when the stone breaks.
    int MaxGoldStoneHP = 0;

    // InGameMgr.Result.cpp: the end of a battle and what follows it.

    void BattleEnd(eStageResult result);
    /// Opens what comes after a won stage: the Varur level-up, or the crossroads.
    void InGameNext();
    /// How many thresholds the run's experience has passed; 0 beyond the last, so that no more level-ups follow.
    int GetLevel() const;
    void SetEndExpAni(bool isEnd) { IsEndExpAni = isEnd; }
    /// Adds the worth of every drop record of the stage to `chapterReward`, whether its unit died or not.
    void CalcRewardDropData();

    eStageResult BattleResult = eStageResult::NONE;
    bool isBossKill = false;        ///< A boss, gold stone or bomber died on a floor before the last.
    bool isLastStageClear = false;  ///< One died on the last floor.

    // InGameMgr.Mana.cpp

    /// Null for a team that is neither PLAYER nor ENEMY.
    BattleStateInfo* GetBattleStateInfo(eTeamType type);
    /// Seeds a team's mana from a unit's stats.
    bool SetBattleInfo(eTeamType type, const UnitInfo& info);
    /// Adds charge points. One call completes one mana at most.
    static void UpdateMana(BattleStateInfo& state, int points);
    bool AddMana(eTeamType type, int points);
    /// As `AddMana`, and tells the HUD.
    void ChageMana(eTeamType type, int points);
    bool ConsumeMana(eTeamType type, int mana);

    // InGameMgr.Deck.cpp: the run's own copy of the deck, and its abilities. An empty slot has unit id 0.

    /// Null empties the slot.
    void SetDeckData(int index, const UnitData* data);
    void SetDeckData(int index, int unitId, int level);
    UnitData* GetDeckData_Index(int index);
    UnitData* GetDeckData_ID(int unitId);
    Deck& GetCurrDeck() { return curDeck; }
    int GetCurrDeckCount() const;
    /// The seconds until the slot can summon again.
    float GetDeckCoolTime(int index) const;
    void PlayDeckCoolTime(int index);
    void ClearDeckCoolTime();
    /// A weapon takes the place of any other weapon.
    void AddAbility(int id);
    void RemoveAbility(int id);
    int GetAbility(int id) const;

    std::vector<Ability> dicAbility;  ///< In the order in which they were first taken.

    // InGameMgr.Nexus.cpp

    /// Does nothing outside a nexus stage.
    void CreateMyNexus();
    void CreateEnemyNexus();
    void CreateNexus(int id, Vec3 position, eTeamType teamType, int level, int upgradeLevel);
    void InitMyNexusHP(int unitID, int level);
    void ResetMyNexusHp();

    int MyNexusCurHP = 0;  ///< Carried from stage to stage.
    int MyNexusMaxHP = 0;

    // InGameMgr.Drops.cpp. What an enemy is worth is rolled when it appears; the objects are only for show.

    void MakeDropItem(int idx, int unitId, bool isShowFixGoldObj);
    static RandomItemInfo CalcRandomItems(int dropId, int dropCnt);
    /// Scatters the drops of the unit with that entity id, once.
    void SetDropObject(int idx, Vec3 position);
    void MakeDropUnitObject(int unitId, Vec3 position);
    /// With `showDirect` the object is thrown along `dropVec`; with `showUI` it gets a label.
    void MakeDropItemObject(WealthType type, Vec3 position, bool showDirect, Vec3 dropVec, bool showUI);
    /// Sends every drop that lies on the field flying to the avatar.
    void PlayGetDropItems();
    void ClearDropInfo();
    void ClearDropObj();

private:
    void Update() override;

    std::vector<const WaveTable*> CandidateWaves(const StageInfo& info, std::span<const int> waveIds) const;
    void LoadWaves(const WaveTable& wave);

    void MakeMidTower(std::span<const int> worldIds);
    void StageWaveRespawn();
    bool AreAllWavesReleased() const;
    void ReleaseSpecialWave();
    void ProgressNextWave();
    void SendWaveCount() const;

    static bool IsTimed(eStageGameMode mode);
    void ResetTimedEvent();
    void CalcStagePlayTime();
    void CheckGoldStone();
    void DetonateBomber();

    void CheckStageResult();
    void WinStage();
    void PayStage();
    bool TryAutoRevival();
    Routine CoProcessInGameResult(bool isNext);

    void SeedMana();
    void AutoChargeGauge();
    Routine CoDeckCoolTime(int index);
    void SendCoolTime(int index) const;

    void CreateNexuses(int worldId, eTeamType teamType, int level);

    DropObjectInfo SpawnDrop(std::string_view resourceName, Vec3 position, float scatter);
    void LetDropLie(const DropObjectInfo& drop);
    void Collect(const DropObjectInfo& drop);
    bool AreDropsGone() const;
    static Routine CoDirectGetDropItem(DropObjectInfo drop, float delay);

    // The run.
    class SkillMgr skillMgr;
    Deck curDeck;
    std::array<float, kDeckSlots> curDeckCooltime{};
    std::array<std::optional<RoutineHandle>, kDeckSlots>
        coCooltime;                       ///< Kept until it is cleared, also when it has ended.
    std::vector<int> listIgnoreBattleID;  ///< The stages that this run has played.
    bool isFirstNexusSetting = false;
    bool isPause = false;

    // The stage.
    eStageRespawnType respawnType{};
    std::vector<WaveInfo> listCurrentWaveInfo;
    int ShowWaveCount = 0;
    int MaxShowWaveCount = 0;
    int specialWaveCondition = 0;
    int specialWaveId = 0;
    std::map<int, DropInfo> dicCurWaveDropInfos;  ///< By entity id, which is the order of spawning.
    std::vector<DropObjectInfo> listCurDropObjs;
    int dropIndex = 0;

    // The battle.
    bool _isPlay = false;
    BattleStateInfo _AvaterState;
    BattleStateInfo _EnemyState;
    float _AutoManaTime = 0;
    int _enemyCount = 0;
    int _myNexusCount = 0;
    float StagePlayTime = 0;
    int LevelUpCount = 0;
    bool IsEndExpAni = false;
    RoutineHandle m_resultRoutine;

    // The timed event.
    float StageEventStartTime = 0;
    float StageLimitTime = 0;
    bool isTimerWarning = false;
    Ref<Unit> goldStoneUnit;
    float goldStoneRateHp = 0;      ///< The health that the stone loses for each coin.
    float maxGoldStoneDropCnt = 0;  ///< The coins that the whole stone is worth.
    int curGoldStoneDropCnt = 0;
};

}  // namespace VOzizevode
