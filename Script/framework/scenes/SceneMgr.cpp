/*
 * Builds the scenes from their class names and moves between them. `SetScene` usually just stores
 * the target, and `Update` carries out the switch once a frame, between the due messages and the
 * current scene's own update. A transition leaves and unloads the old scene before it loads the
 * new one, so the two never hold their screens together.
 */
#include "Script/framework/scenes/SceneMgr.h"

#include "Engine/core/ClassRegistry.h"
#include "Engine/scene/Runtime.h"

namespace VOzizevode {
namespace {

// Each must be known to the class registry. A name that is not gets logged and skipped, and
// `FindScene` then returns null for that scene.
constexpr std::array kSceneClasses{"VOzizevode.Scene.CIScene", "VOzizevode.Scene.LoadingScene",
                                   "VOzizevode.Scene.IntroScene", "VOzizevode.Scene.LobbyScene",
                                   "VOzizevode.Scene.GameScene"};

}  // namespace

bool SceneMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    SetHideFlags(HideFlags::HideInHierarchy);
    _sceneRootParent = refParent;
    if (!InitializeScenes()) {
        Log::Error("SceneMgr - Initialize - InitializeScenes() - fail!");
        return false;
    }
    m_CurrentScene = m_NullScene;
    m_NextScene = nullptr;
    return true;
}

void SceneMgr::Terminate() {
    ClearDelayedSceneEvent();
    _sceneRootParent = nullptr;
    TerminateScenes();
    Release();
}

bool SceneMgr::InitializeScenes() {
    m_NullScene = Create<NullScene>();
    for (const char* classname : kSceneClasses) CreateScene(classname);
    for (Scene* scene : m_SceneList) {
        if (scene->Initialize()) continue;
        Log::Error("SceneMgr - InitializeScenes() - Scene : {}", Scene::SceneIDString(scene->GetSceneID()));
        return false;
    }
    return true;
}

Scene* SceneMgr::CreateScene(std::string_view classname) {
    Scene* scene = System<ClassRegistry<Scene>>().Create(classname);
    if (!scene) {
        Log::Error("{} type is null", classname);
        return nullptr;
    }
    scene->name = classname;
    return m_SceneList.emplace_back(scene);
}

void SceneMgr::TerminateScenes() {
    // Gives the current scene its `OnLeave` and `OnUnLoad` while all objects still exist.
    TransitionScene(m_NullScene);
    Destroy(m_NullScene);
    m_CurrentScene = m_NextScene = m_PrevScene = nullptr;
    // The member is emptied first, so `FindScene` cannot hand out a scene that is being destroyed.
    for (Scene* scene : std::exchange(m_SceneList, {})) {
        scene->Terminate();
        Destroy(scene);
    }
}

Scene* SceneMgr::FindScene(SceneID eId) const {
    if (m_SceneList.empty()) Log::Info("SceneMgr - FindScene() - SceneList is empty!");
    for (Scene* scene : m_SceneList) {
        if (scene->GetSceneID() == eId) return scene;
    }
    return nullptr;
}

bool SceneMgr::SetScene(SceneID eNext, bool bForce) {
    Scene* scene = FindScene(eNext);
    if (!scene) {
        Log::Error("SceneMgr - Couldn't found next Scene");
        return false;
    }
    if (eNext == m_uCurrentSceneID) Log::Info("SceneMgr - SetScene() Scene : {}already set", scene->name);
    if (bForce || m_uCurrentSceneID == SceneID::NONE) return TransitionScene(scene);
    // The last request before the update wins: LOBBY and then GAME in one frame leads to GAME
    // alone.
    m_NextScene = scene;
    return true;
}

bool SceneMgr::RestoreScene() {
    return m_PrevScene && TransitionScene(m_PrevScene);
}

bool SceneMgr::TransitionScene(Scene* refScene) {
    if (!refScene) {
        Log::Error("SceneMgr - TransitionScene() - refScene is null");
        return false;
    }
    if (refScene == m_CurrentScene) return true;
    if (m_CurrentScene) {
        m_CurrentScene->OnLeave();
        m_CurrentScene->OnUnLoad();
    }

    bool loaded = false;
    // If `OnLoad` breaks off, `loaded` keeps its false and the scene counts as not loaded.
    Guarded(*refScene, "OnLoad", [&] { loaded = refScene->OnLoad(); });
    // A failed load may have got halfway, so its remains are cleared. The null scene then becomes
    // current and the application quits.
    if (!loaded) refScene->OnUnLoad();
    m_PrevScene = std::exchange(m_CurrentScene, loaded ? refScene : m_NullScene.Get());
    // Cleared before `OnEnter`, because a scene may ask for the next one while it is being
    // entered, and that request must survive.
    m_NextScene = nullptr;
    if (!loaded) {
        Quit();
        return false;
    }
    // The ID and the current scene are both set by now, so `OnEnter` can already send messages to
    // its own scene.
    m_uCurrentSceneID = refScene->GetSceneID();
    refScene->OnEnter();
    return true;
}

bool SceneMgr::SendSceneEvent(SceneMsgID uID, const std::any& param1, const std::any& param2) {
    return m_CurrentScene && m_CurrentScene->OnEvent(uID, param1, param2);
}

bool SceneMgr::SendDelaySceneEvent(float fDelay, SceneMsgID uID, std::any param1, std::any param2) {
    if (fDelay > 0) {
        // Held by its due time: a delay of 1.5 asked for at time 10 falls due at 11.5.
        m_delayed.Hold({Time::Now() + fDelay, uID, std::move(param1), std::move(param2)});
    } else {
        SendSceneEvent(uID, param1, param2);
    }
    return false;
}

void SceneMgr::Update() {
    // Goes before the switch, so a message due in the same frame still reaches the old scene,
    // while `OnUpdate` below goes to the new one.
    m_delayed.DeliverDue([this](const SceneEvent& event) { SendSceneEvent(event.Msg, event.Param1, event.Param2); });
    if (m_NextScene) TransitionScene(m_NextScene);
    if (m_CurrentScene) m_CurrentScene->OnUpdate();
}

}  // namespace VOzizevode
