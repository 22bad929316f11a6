// The crossroads of a chapter: a tree of stages, rolled two floors ahead of the player, who climbs it by going left or
// right. It also places the arena of the current stage.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Script/framework/Singleton.h"
#include "Script/player/records/DropRecords.h"
#include "Script/player/records/StageRecords.h"

namespace VOzizevode {

struct ChapterTable;
struct WorldGroupTable;

/// One outcome of a floor's roll.
struct StageOffer {
    eStageEventType type;
    int id;  ///< Of its WaveGroupTable row.
    int rate;
    std::string_view icon;
};

class WorldMgr final : public JMonoPersistSingleton<WorldMgr>, public ICommonMgr {
public:
    int CurrentChapterId = 0;
    StageData GameStageData;

    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// Starts a new tree on the first floor.
    bool InitChapterData(int chapterId);
    /// The id of the WorldGroupTable row in which a floor is rolled on that side; 0 for a floor in no band.
    static int WorldGroupOf(const ChapterTable& chapter, eSelectDirType side, int floor);
    static std::vector<StageOffer> OffersOf(const WorldGroupTable& group);
    /// Rolls one node. Null beyond the last floor, and when a row is missing.
    static std::shared_ptr<StageInfo> MakeStageInfo(eSelectDirType dirType, int chapterId, int floor);
    /// The player's choice: climbs one floor and has InGameMgr choose the stage there.
    void SetSelectStageData(eSelectDirType dirType);

    eStageEventType GetCurrnetStageType() const;
    bool GetIsBattle() const { return GetCurrnetStageType() <= eStageEventType::BATTLE_BOSS; }
    bool IsLastFloor() const { return GameStageData.currentFloor >= GameStageData.maxStageCount; }
    /// What a black market offers; nothing when there is no such market.
    static std::optional<RandomItemInfo> GetEventBlackMarketResult(int eventId);

    /// Replaces the arena by that of a WaveTable row, and clears the drops.
    bool ChangeWorld(int waveGroupId);
    /// Destroys the arena.
    void Clear();
    Node* WorldRoot() const { return _worldRoot; }
    void AttachToRoot(Node& object);

private:
    /// Rolls the two ways that lead from `node`, if there is one, to `floor`.
    void Branch(StageInfo* node, int floor) const;
    void RollTwoFloorsAhead() const;

    Ref<Node> _worldRoot;
};

}  // namespace VOzizevode
