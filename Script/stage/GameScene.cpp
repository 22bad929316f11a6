/*
 * Runs the life of the game scene: loading brings up the path and input managers and the world,
 * entering creates the avatar and sets up the first stage, and NextStage repeats the set-up for a
 * later one. SceneSetting splits the way in two. A battle stage only announces itself and leaves
 * the avatar parked until InGameMgr::BattleStart enables it, whereas an event stage summons its
 * NPCs and enables the avatar at once. The avatar pointer is shared by nearly all of this and also
 * tells Exit whether the run has already been left.
 */
#include "Script/stage/GameScene.h"

#include "Script/framework/GameApp.h"
#include "Script/framework/ManagerStep.h"
#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/input/InputMgr.h"
#include "Script/framework/path/PathMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/GPGSMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {

using enum SceneMsgID;

namespace {

constexpr int kAvatarEntityId = 0;
constexpr Vec3 kParkingSpot{0, 0, -100};
constexpr float kBattleStartDelay = 2;
constexpr float kNpcDelay = 0.1F;
constexpr float kBgmVolume = 0.5F;

// Run in this order by OnLoad, which stops at the first step that fails.
constexpr ManagerStep kManagers[] = {
    {ManagerStep::Initialize<PathMgr>, "PathMgr Init success", "GameApp Awake() - PathMgr Init fail!!",
     Log::Level::Error},
    {ManagerStep::Initialize<InputMgr>, "InputMgr Init success", "GameApp Awake() - InputMgr Init fail!!",
     Log::Level::Error},
};

// The table's Y is depth on the field, so it becomes z; the height is 0.
Vec3 StartOf(const WaveTable& wave) {
    return {wave.m_fStartPosX, 0, wave.m_fStartPosY};
}

}  // namespace

GameScene* GameScene::Current() {
    // The cast gives null while another kind of scene is current, so callers have to test the
    // result.
    return dynamic_cast<GameScene*>(SceneMgr::Instance().CurrentScene());
}

bool GameScene::OnLoad() {
    if (!Scene::OnLoad()) return false;
    for (const ManagerStep& step : kManagers) {
        if (!step.Run(APP::GetApp()->RootTransform())) return false;
    }
    // Comes after the manager steps, since the input device is only asked for once InputMgr is
    // initialized.
    InputMgr::Instance().GetCurrentInput()->SetEventCallBack({this, *this});
    InputMgr::Instance().SetDevInputCallback({this, *this});
    WorldMgr::Instance().ChangeWorld(InGameMgr::Instance().CurrentWaveGroupId);
    return true;
}

bool GameScene::OnEnter() {
    if (!Scene::OnEnter()) return false;
    BeginRun();
    return true;
}

void GameScene::BeginRun() {
    // A new run has not been paid out yet.
    m_settled = false;
    // The avatar has to exist before SceneSetting, because an event stage enables it there and
    // EnableAvatar does nothing without one.
    InitGameAvata();
    SceneSetting();
    const ChapterTable* chapter = JTableHelper::GetChapterTable(WorldMgr::Instance().CurrentChapterId);
    if (chapter) SoundMgr::Instance().PlayBgm(chapter->m_nBGMSound, kBgmVolume);
}

void GameScene::OnUnLoad() {
    Scene::OnUnLoad();
    PathMgr::Instance().Terminate();
    InputMgr::Instance().Terminate();
    PlayerMgr::Instance().ResetInstance();
    // PlayerMgr owns the avatar and has just been reset, so the scene lets go of it too.
    _Avatar = nullptr;
    WorldMgr::Instance().Clear();
}

void GameScene::Pause() {
    PlayerMgr::Instance().Pause();
    InGameMgr::Instance().Pause();
}

void GameScene::Resume() {
    PlayerMgr::Instance().Resume();
    InGameMgr::Instance().Resume();
}

void GameScene::OnInputMove(float hori, float vert) {
    // Input may arrive while there is no avatar, before the run begins or after Exit.
    if (_Avatar) _Avatar->OnInputMove(hori, vert);
}

void GameScene::OnInputRotation(float hori, float vert) {
    if (_Avatar) _Avatar->OnInputRotation(hori, vert);
}

void GameScene::InitGameAvata() {
    CreateAvatar(kAvatarEntityId);
    ResetAvatarPosition(InGameMgr::Instance().CurrentWaveGroupId);
    DisableAvatar();
    CameraMgr::Instance().SetActiveCamera(eCameraType::GAME, _Avatar);
}

void GameScene::SetAvatar(MyAvatar* avatar) {
    _Avatar = avatar;
}

void GameScene::CreateAvatar(int playerID) {
    SetAvatar(PlayerMgr::Instance().CreateAvatar(playerID));
    // Without an avatar the later steps of InitGameAvata that touch it return early.
    if (_Avatar) InitAvatarInfo();
}

// Needs a non-null _Avatar, which CreateAvatar checks. Health is reported only once Initialize has
// succeeded.
bool GameScene::InitAvatarInfo() {
    if (!_Avatar->Initialize(PlayerMgr::Instance().RootTransform(), kAvatarUnitId, eTeamType::PLAYER, 1, 0)) {
        Log::Error("GameScene Avatar init fail!!");
        return false;
    }
    _Avatar->ReportHealth();
    if (_Avatar->GetUnitInfo().IsShield()) {
        // The bar is added first, because the damage message names it only by entity id.
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_ADD, Ref<Unit>(_Avatar), true);
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_DAMAGE, _Avatar->ID());
    }
    return true;
}

// The avatar is moved to the start before the camera is released, so the camera picks it up there
// and not at the parking spot.
void GameScene::EnableAvatar(int waveGroupID) {
    if (!_Avatar) return;
    ResetAvatarPosition(waveGroupID);
    CameraMgr::Instance().SetStayCamera(eCameraType::GAME, false);
    _Avatar->SetGlobalActionID(ActionID::ACTION_APPEAR);
}

void GameScene::DisableAvatar() {
    if (!_Avatar) return;
    // The camera is held before the avatar moves; otherwise it would follow it out to z = -100.
    CameraMgr::Instance().SetStayCamera(eCameraType::GAME, true);
    PlaceAvatar(kParkingSpot);
}

void GameScene::ResetAvatarPosition(int waveGroupID) {
    if (!_Avatar) return Log::Error("SetAvatarInfo - Avatar is null");
    // The id is looked up as a WaveTable row. If there is none, the avatar stays where it is.
    if (const WaveTable* wave = JTableHelper::GetWaveTable(waveGroupID)) PlaceAvatar(StartOf(*wave));
}

// Needs a non-null _Avatar; both callers check it.
void GameScene::PlaceAvatar(Vec3 position) {
    _Avatar->SetPosition(position);
    _Avatar->SetRotation(kNoRotation);
    _Avatar->ReportHealth();
}

void GameScene::SetCameraArea(const WaveTable& wave) {
    // The area is a left edge and a width: bounds of -5 and 15 give x = -5 and width = 20.
    CameraMgr::Instance().ChangeCameraArea({.x = wave.m_fCameraL, .width = wave.m_fCameraR - wave.m_fCameraL});
}

void GameScene::SceneSetting() {
    InGameMgr& run = InGameMgr::Instance();
    Log::Warning("InGameMgr.Instance.CurrentWaveGroupId ==== {}", run.CurrentWaveGroupId);
    const WaveTable* wave = run.CurrentWave();
    // An event stage is set up only if its wave row exists, and it sends no BATTLE_START.
    if (!WorldMgr::Instance().GetIsBattle()) {
        if (wave) SetUpEventStage(*wave);
        return;
    }

    run.IsEvent = false;
    SceneMgr& scenes = SceneMgr::Instance();
    scenes.SendSceneEvent(UI_INGAME_WAVE_COUNT_SETTING, false);
    scenes.SendSceneEvent(UI_INGAME_BATTLE_START);
    scenes.SendDelaySceneEvent(kBattleStartDelay, BATTLE_START);
    // The avatar is still parked and the camera held, so the camera is put at the start by hand.
    if (wave) CameraMgr::Instance().SetCameraPosition(eCameraType::GAME, StartOf(*wave));
}

void GameScene::SetUpEventStage(const WaveTable& wave) {
    SceneMgr& scenes = SceneMgr::Instance();
    scenes.SendSceneEvent(UI_INGAME_WAVE_COUNT_SETTING, false);
    scenes.SendSceneEvent(UI_INGAME_DIFFICULTY_SETTING);
    const StageInfo& node = *WorldMgr::Instance().GameStageData.curStageInfo;
    // The stage info travels by value, so the delayed message does not depend on the world's
    // current stage pointer staying the same.
    scenes.SendDelaySceneEvent(kNpcDelay, INGAME_SUMMON_NPC, node, wave.m_nWorldIdx[0]);

    InGameMgr& run = InGameMgr::Instance();
    run.CreateMyNexus();
    SetCameraArea(wave);
    run.IsEvent = true;
    run.SkillMgr().BattleStart();
    // Looks the same wave row up again by its own index to find the starting place.
    EnableAvatar(wave.m_nindex);
}

void GameScene::NextStage(int waveGroupId) {
    InGameMgr::Instance().ClearDeckCoolTime();
    PlayerMgr::Instance().ResetPlayers();
    PlayerMgr::Instance().ResetObjects();
    WorldMgr::Instance().ChangeWorld(waveGroupId);
    // Must come before SceneSetting: an event stage enables the avatar in there, and parking it
    // afterwards would take it off the field again.
    DisableAvatar();
    SceneSetting();
}

void GameScene::Exit() {
    if (!_Avatar) return;  // The run has been left already.
    // Cleared first, so that a second call returns at the guard above and the clean-up and the ad
    // run once per avatar.
    _Avatar = nullptr;

    PlayerMgr& players = PlayerMgr::Instance();
    // A run can be left while it is paused, and PlayerMgr should not stay paused after it.
    players.Resume();
    InGameMgr::Instance().ExitReset();
    players.RemoveAvatar();
    players.ResetPlayers();
    players.ResetObjects();
    JDataTableMgr::Instance().UnLoadWorldTable();
    GPGSMgr::Instance().PlayInterAd();
}

}  // namespace VOzizevode
