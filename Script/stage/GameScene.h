// The scene of a run, and the hub of its messages. The HUD and the popups only report the player's choices; this scene
// carries them out. It also sets each stage up, places the units, and passes the stick on to the avatar.
//
// The parameters of its messages (a message that is not listed has none):
//
//   INGAME_NEXT                            int WaveTable id
//   INGAME_OPEN_DWARF_SHOP, _CAMPFIRE, _FALLENANGEL    int event id
//   INGAME_OPEN_BLACKMARKET                UI_BlackMarketData
//   INGAME_OPEN_FALLENANGEL_SKILL_SELECT   int ability id, int share of the maximum health that it costs
//   INGAME_OPEN_VARUR_LEVELUP              int LevelUpVarurTable id, int repeat count
//   INGAME_RETRY_VARUR_LEVELUP             int repeat count
//   INGAME_CHAPTER_RESULT                  ChapterRewardInfo, eStageResult
//   INGAME_SUMMON_NPC                      StageInfo, int WorldTable id
//   INGAME_CAMPFIRE_SLEEP, _REPAIR_NEXUS   int CampFireTable id
//   INGAME_BLACKMARKET_BUY                 UI_BlackMarketData, int price
//   INGAME_DWARF_SHOP_SKILL_SELECT         int ability id
//   BATTLE_SUMMON_STAR                     int unit id
//   BATTLE_SUMMON_MONSTER, _MID_TOWER      SpawnInfo
//   UI_UNIT_HP_INFO_ADD, UI_UNIT_SHIELD_HP_INFO_ADD    Ref<Unit>, optionally bool: show the number
//   UI_UNIT_HP_INFO_REMOVE, _DAMAGE, and the SHIELD ones    int entity id
//   UI_UNIT_HP_INFO_CLEAR                  bool: keep the avatar's
//   UI_UNIT_DAMAGE                         Ref<Unit>, which may be empty, DamageInfo
//   UI_UNIT_DAMAGE_EMD                     int index of the number
//   UI_INGAME_WAVE_COUNT_SETTING           bool: show it
//   UI_INGAME_SET_WAVE_COUNT               int wave, int waves
//   UI_INGAME_DROPITEM_INFO                DropNameInfo
//   UI_INGAME_DROPITEM_REMOVE              int drop index
//   UI_INGAME_COOLTIME_SETTING             UI_SummonCoolTimeInfo
//   UI_INGAME_EXP_SETTING, _GOLD_SETTING   int
//   UI_INGAME_ANI_EXP_SETTING              int experience, InGameMgr::OnExpAni
//   UI_INGAME_ACCOUNT_LEVEL_UP_POPUP_OPEN  int account level
//   UI_INGAME_GAME_RESULT                  UI_GameResultPopupData
//   UI_INGAME_TIMER                        float seconds
//   PURCHASE_SUCCESS                       Purchase
//   REPORT_ACHIEVEMENT                     std::string
//
// Records travel by value. A message about a unit, a record or an id that comes without it is ignored.
#pragma once

#include <any>

#include "Script/framework/input/InputTypes.h"
#include "Script/framework/scenes/Scene.h"

namespace VOzizevode {

class MyAvatar;
struct SpawnInfo;
struct StageInfo;
struct WaveTable;

class GameScene : public Scene, public InputEventCallBack, public InputDevelopeCallback {
public:
    /// The current scene, if it is this one.
    static GameScene* Current();

    // GameScene.cpp: the scene's life, the avatar, and the set-up of a stage.

    SceneID GetSceneID() const override { return SceneID::GAME; }
    bool OnLoad() override;
    bool OnEnter() override;
    void OnUnLoad() override;
    void Pause() override;
    void Resume() override;
    bool OnEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) override;

    void OnInputMove(float hori, float vert) override;
    void OnInputRotation(float hori, float vert) override;
    /// The avatar has no use for the function keys.
    void OnInputFunc(int /*iFuncNum*/) override {}
    /// The developer's command. No device triggers it.
    void OnInputDevelope() override {}

    /// Whom the stick steers and the stages place. PlayerMgr owns it.
    void SetAvatar(MyAvatar* avatar);
    /// Lets the avatar appear at the start of a stage, with the camera following it.
    void EnableAvatar(int waveGroupID);
    /// Parks the avatar far off the field.
    void DisableAvatar();
    /// Lets the camera pan between the stage's left and right bounds.
    static void SetCameraArea(const WaveTable& wave);

    // GameScene.Spawning.cpp

    static void SpawnMonster(const SpawnInfo& info);
    static void SpawnMidTower(const SpawnInfo& info);
    static void SpawnNPC(const StageInfo& info, int worldID);

protected:
    /// Makes the avatar and sets the first stage up.
    void BeginRun();
    /// What a message does to the run, as against what it shows.
    void CarryOut(SceneMsgID msg, const std::any& param1, const std::any& param2);

private:
    void InitGameAvata();
    void CreateAvatar(int playerID);
    bool InitAvatarInfo();
    void ResetAvatarPosition(int waveGroupID);
    void PlaceAvatar(Vec3 position);
    void SceneSetting();
    void SetUpEventStage(const WaveTable& wave);
    void NextStage(int waveGroupId);
    void Exit();

    // GameScene.Events.cpp: what a message does to the run. Each of these ignores the messages that are not its own.

    void OnRunEvent(SceneMsgID msg, const std::any& param1, const std::any& param2);
    static void OnChoiceEvent(SceneMsgID msg, const std::any& param1, const std::any& param2);
    static void OnServiceEvent(SceneMsgID msg, const std::any& param1);

    // GameScene.Interface.cpp: what it does to the HUD and the popups.

    static void OnHudEvent(SceneMsgID msg, const std::any& param1, const std::any& param2);
    static void OnPopupEvent(SceneMsgID msg, const std::any& param1, const std::any& param2);

    Ref<MyAvatar> _Avatar;
    bool m_settled = false;  ///< The run has been paid out.
};

}  // namespace VOzizevode
