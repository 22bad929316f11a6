/*
 * Rolls the stages of a chapter as a tree of nodes and moves the player along it. For each node
 * the chapter row yields a world group, the group yields its offers, and one roll picks among
 * them. InitChapterData must come first, since it sets the chapter id and the current node from
 * which later choices go on. Each choice moves to a child that is already rolled and then rolls
 * the grandchildren, so the next two floors are known. The arena is kept apart from the tree and
 * replaced by ChangeWorld.
 */
#include "Script/stage/WorldMgr.h"

#include "Script/framework/resources/ResourceMgr.h"
#include "Script/player/CommonData.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/Placement.h"
#include "Script/stage/RateRoll.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/EventTables.h"

namespace VOzizevode {

using enum eSelectDirType;

namespace {

// The offers share one roll, so their order matters. With rates of 7000 common and 2000 elite, a
// roll of 8500 passes the first sum of 7000 and stops at the second, 9000: an elite battle.
std::shared_ptr<StageInfo> RollNode(const WorldGroupTable& group) {
    auto node = std::make_shared<StageInfo>();
    RateRoll roll;
    for (const StageOffer& offer : WorldMgr::OffersOf(group)) {
        if (!roll.Reaches(offer.rate)) continue;
        node->Id = offer.id;
        node->stageType = offer.type;
        node->clearType =
            offer.type == eStageEventType::BATTLE_BOSS ? eStageClearType::BOSS_KILL : eStageClearType::All_KILL;
        node->img_icon = offer.icon;
        return node;
    }
    Log::Warning("MakeStageData - Rate Failed");
    // When the rates do not reach the roll, the caller still gets a node, with its default values,
    // and not null.
    return node;
}

}  // namespace

// The first rule that fits wins: boss floor, event floor, opening list, then the bands. With 20
// floors and an event every 5 on the left, floors 5, 10 and 15 on that side are events, but 20 is
// the boss.
int WorldMgr::WorldGroupOf(const ChapterTable& chapter, eSelectDirType side, int floor) {
    if (floor == chapter.m_nStageCount) return chapter.m_nBossWorldIdx;

    const int eventEvery = side == LEFT ? chapter.m_nLEventStageCount : chapter.m_nREventStageCount;
    // A count of 0 means no events on that side, and testing it first avoids a division by zero.
    if (eventEvery != 0 && floor % eventEvery == 0)
        return side == LEFT ? chapter.m_nLWorldGroupIdx : chapter.m_nRWorldGroupIdx;

    const bool isOpening =
        floor >= 1 && floor <= std::ssize(chapter.m_nStartWorldIdx) && floor < chapter.m_nRowWorldStart;
    // The opening list starts at floor 1, so floor 1 reads entry 0.
    if (isOpening) return chapter.m_nStartWorldIdx[floor - 1];
    if (floor >= chapter.m_nRowWorldStart && floor <= chapter.m_nRowWorldEnd) return chapter.m_nRowWorldIdx;
    if (floor >= chapter.m_nMidWorldStart && floor <= chapter.m_nMidWorldEnd) return chapter.m_nMidWorldIdx;
    // The high band has no upper end; MakeStageInfo has already turned away floors beyond the
    // last.
    return floor >= chapter.m_nHighWorldStart ? chapter.m_nHighWorldIdx : 0;
}

std::vector<StageOffer> WorldMgr::OffersOf(const WorldGroupTable& group) {
    using enum eStageEventType;
    return {
        {BATTLE_COMMON, group.m_nWaveIdxCommon, group.m_nWaveCommonRate, group.m_szWaveCommonIcon},
        {BATTLE_ELITE, group.m_nWaveIdxElite, group.m_nWaveEliteRate, group.m_szWaveEliteIcon},
        {BATTLE_BOSS, group.m_nWaveIdxBoss, group.m_nWaveBossRate, group.m_szWaveBossIcon},
        {CAMPFIRE, group.m_nCampFireIdx, group.m_nCampFireRate, group.m_szWaveCampFireIcon},
        {OFFICER, group.m_nOfficerIdx, group.m_nOfficerRate, group.m_szWaveOfficerIcon},
        {FALLEN_ANGLE, group.m_nFallenAngleIdx, group.m_nFallenAngleRate, group.m_szWaveFallenAngleIcon},
        {BLACK_MARKET, group.m_nBlackMarketIdx, group.m_nBlackMarketRate, group.m_szWaveBlackMarketIcon},
    };
}

bool WorldMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::None);
    return true;
}

void WorldMgr::Terminate() {
    Clear();
    Release();
}

bool WorldMgr::InitChapterData(int chapterId) {
    const ChapterTable* chapter = JTableHelper::GetChapterTable(chapterId);
    if (!chapter) {
        Log::Error("InitChapterData - chapterId({}) - Table Null", chapterId);
        return false;
    }
    // Set before any branching, because Branch reads the chapter from here.
    CurrentChapterId = chapterId;
    GameStageData = {
        .maxStageCount = chapter->m_nStageCount, .currentFloor = 1, .curStageInfo = MakeStageInfo(LEFT, chapterId, 1)};
    if (!GameStageData.curStageInfo) return false;

    // Each way of floor 2 is rolled with its own two ways of floor 3. A boss on the first floor of a longer chapter
    // gets its ways too, so that the run can go on after it.
    StageInfo& first = *GameStageData.curStageInfo;
    // In a chapter of one floor both ways come back null, which Branch ignores, and the start
    // still succeeds.
    first.leftStageInfo = MakeStageInfo(LEFT, chapterId, 2);
    Branch(first.leftStageInfo.get(), 3);
    first.rightStageInfo = MakeStageInfo(RIGHT, chapterId, 2);
    Branch(first.rightStageInfo.get(), 3);
    return true;
}

std::shared_ptr<StageInfo> WorldMgr::MakeStageInfo(eSelectDirType dirType, int chapterId, int floor) {
    const ChapterTable* chapter = JTableHelper::GetChapterTable(chapterId);
    if (!chapter) Log::Error("MakeStageData - chapterId({}) - Table Null", chapterId);
    // Running past the last floor is the normal end of the tree, so it gives null without an error
    // in the log.
    if (!chapter || floor > chapter->m_nStageCount) return nullptr;

    const int groupId = WorldGroupOf(*chapter, dirType, floor);
    if (const WorldGroupTable* group = JTableHelper::GetWorldGroupTable(groupId)) return RollNode(*group);
    Log::Error("MakeStageData - worldGroupId({}) - Table Null", groupId);
    return nullptr;
}

void WorldMgr::Branch(StageInfo* node, int floor) const {
    if (!node) return;
    node->leftStageInfo = MakeStageInfo(LEFT, CurrentChapterId, floor);
    node->rightStageInfo = MakeStageInfo(RIGHT, CurrentChapterId, floor);
}

// Called after the climb. On arriving at floor 2, the ways to floor 3 exist already, so it is
// their children on floor 4 that are rolled.
void WorldMgr::RollTwoFloorsAhead() const {
    const StageInfo& node = *GameStageData.curStageInfo;
    Branch(node.leftStageInfo.get(), GameStageData.currentFloor + 2);
    Branch(node.rightStageInfo.get(), GameStageData.currentFloor + 2);
}

// Any direction other than RIGHT is taken as left. With no node that way, nothing is climbed,
// counted or saved.
void WorldMgr::SetSelectStageData(eSelectDirType dirType) {
    const StageInfo* node = GameStageData.curStageInfo.get();
    std::shared_ptr<StageInfo> next;
    if (node) next = dirType == RIGHT ? node->rightStageInfo : node->leftStageInfo;
    if (!next) return Log::Error("No stage lies that way from floor {}", GameStageData.currentFloor);

    ++GameStageData.currentFloor;
    // This may free the old node along with the way not taken; `next` holds its own share of the
    // chosen one, and `node` must not be used from here on.
    GameStageData.curStageInfo = next;
    RollTwoFloorsAhead();
    InGameMgr::Instance().InitStageData(*next);

    CommonData& profile = CommonData::Instance();
    ++profile.gameUserInfo->selectStageCount[ToInt(dirType)];
    profile.SaveSelectCount();
    profile.SaveSynchronise();
}

eStageEventType WorldMgr::GetCurrnetStageType() const {
    // Without a current stage the answer is a common battle, so GetIsBattle is then true.
    return GameStageData.curStageInfo ? GameStageData.curStageInfo->stageType : eStageEventType::BATTLE_COMMON;
}

std::optional<RandomItemInfo> WorldMgr::GetEventBlackMarketResult(int eventId) {
    const BlackMarketTable* market = JTableHelper::GetBlackMarketTable(eventId);
    if (!market) return std::nullopt;
    return InGameMgr::CalcRandomItems(market->m_nDropIdx, 1);
}

bool WorldMgr::ChangeWorld(int waveGroupId) {
    // The old arena goes first, so after a failure there is none at all. The drops are cleared
    // only once the wave row is found.
    Clear();
    const WaveTable* wave = JTableHelper::GetWaveTable(waveGroupId);
    if (!wave) {
        Log::Error("ChangeWorld - waveGroupId({}) - Table Null", waveGroupId);
        return false;
    }
    InGameMgr::Instance().ClearDropInfo();
    InGameMgr::Instance().ClearDropObj();

    _worldRoot = ResourceMgr::Instance().SpawnGameObject("Prefabs/World/" + wave->m_szResName);
    if (!_worldRoot) {
        Log::Error("ChangeWorld - there is no arena \"{}\"", wave->m_szResName);
        return false;
    }
    AttachToRoot(*_worldRoot);
    _worldRoot->SetLocalRotation(kFacingPlayer);
    return true;
}

void WorldMgr::Clear() {
    Destroy(_worldRoot);
}

void WorldMgr::AttachToRoot(Node& object) {
    object.SetParent(RootTransform());
}

}  // namespace VOzizevode
