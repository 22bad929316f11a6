/*
 * Brings up the managers in a fixed order, all under the application's root, and then sets the
 * first scene. Each step logs its own result through ManagerStep, and a failed one stops those
 * after it. OnFocus and GetApp serve the running game afterwards.
 */
#include "Script/framework/GameApp.h"

#include "Engine/scene/Runtime.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/MainFrame.h"
#include "Script/framework/ManagerStep.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/GPGSMgr.h"
#include "Script/tables/JDataTableMgr.h"

namespace VOzizevode {
namespace {

/// The interface stands beside the battlefield.
constexpr Vec3 kInterfacePosition{10, 0, 0};

// This step and the platform step log a failure as an error; the others keep the default level,
// Info.
constexpr ManagerStep kFramework{ManagerStep::Initialize<MainFrame>, "MainFrame Init success!!",
                                 "GameApp Awake() - MainFrame Init fail!", Log::Level::Error};
constexpr ManagerStep kResources{ManagerStep::Initialize<ResourceMgr>, "ResourceMgr init success",
                                 "MainFrame Initialize() - ResourceMgr init fail!"};
constexpr ManagerStep kScenes{ManagerStep::Initialize<SceneMgr>, "SceneMgr Init success!!",
                              "GameApp Awake() - SceneMgr Init fail!"};
constexpr ManagerStep kInterface{ManagerStep::Initialize<UIMgr>, "UIMgr Init Success!!",
                                 "GameApp Awake() - UIMgr Load Files fail!"};
constexpr ManagerStep kEffects{ManagerStep::Initialize<EffectMgr>, "EffectMgr Init success!!",
                               "GameApp Awake() - EffectMgr Init fail!"};
constexpr ManagerStep kSound{ManagerStep::Initialize<SoundMgr>, "SoundMgr Init success!!",
                             "GameApp Awake() - SoundMgr Init fail!"};
constexpr ManagerStep kTables{ManagerStep::Initialize<JDataTableMgr>, "TableMgr Init success!!",
                              "GameApp Awake() - TableMgr Init fail!"};
constexpr ManagerStep kPlatform{ManagerStep::Initialize<GPGSMgr>, "GPGSMgr Init success",
                                "GameApp Awake() - GPGSMgr Init fail!!", Log::Level::Error};

}  // namespace

void GameApp::OnCreate() {
    Node* root = RootTransform();
    // A second application finds the framework valid and destroys its own root before it touches a
    // manager.
    if (MainFrame::Instance().IsValidFramework()) return Destroy(root);
    // Only a failure here quits the application; a later one just leaves OnCreate.
    if (!kFramework.Run(root)) return Quit();

    // The checks stop at the first failure: if the scenes fail, neither the interface nor anything
    // below is started.
    if (!kResources.Run(root) || !kScenes.Run(root) || !kInterface.Run(root)) return;
    // Has to follow the interface step, which hangs this node under the root.
    UIMgr::Instance().GetNode().SetPosition(kInterfacePosition);
    if (!kEffects.Run(root) || !kSound.Run(root) || !kTables.Run(root)) return;
    // Without these texts the game can still start; only the update dialog needs them.
    Guarded("the version texts", [] { JDataTableMgr::Instance().LoadVersionStringTable(); });
    if (!kPlatform.Run(root)) return;
    GPGSMgr::Instance().GetCountryCode();
    Log::Info("MainFrame Init Success!!");
}

void GameApp::Start() {
    // The scene manager has to be up by now, and CIScene registered, which Launch does before it
    // makes the application.
    SceneMgr::Instance().SetScene(SceneID::CI);
}

void GameApp::OnFocus(bool focused) {
    if (focused) SceneMgr::Instance().SendSceneEvent(SceneMsgID::TIMER_DATA_RESET);
}

GameApp* APP::GetApp() {
    // The search works because MainFrame::Initialize gives the root this name; until then nothing
    // matches.
    const Node* root = Node::FindInScene(MainFrame::kRootName);
    return root ? root->GetComponent<GameApp>() : nullptr;
}

}  // namespace VOzizevode
