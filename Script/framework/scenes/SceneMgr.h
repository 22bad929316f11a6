#pragma once

#include <vector>

#include "Script/framework/Singleton.h"
#include "Script/framework/messages/DelayedMessages.h"
#include "Script/framework/messages/SceneEvent.h"
#include "Script/framework/scenes/Scene.h"

namespace VOzizevode {

/// Keeps the five scenes, exactly one of them current, and carries scene messages to that one.
class SceneMgr final : public JMonoPersistSingleton<SceneMgr>, public ICommonMgr {
public:
    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// Switches in this manager's next per-frame step; at once when forced, or while nothing is shown yet. A scene that
    /// cannot be loaded ends the application.
    bool SetScene(SceneID eNext, bool bForce = false);
    /// Switches back to the previous scene at once.
    bool RestoreScene();

    /// Delivers inside this call and returns the scene's answer.
    bool SendSceneEvent(SceneMsgID uID, const std::any& param1 = {}, const std::any& param2 = {});
    /// Delivers in the first frame after the delay, to whichever scene is current then; without a delay, at once.
    /// Always false.
    bool SendDelaySceneEvent(float fDelay, SceneMsgID uID, std::any param1 = {}, std::any param2 = {});
    void ClearDelayedSceneEvent() { m_delayed.Clear(); }

    Scene* FindScene(SceneID eId) const;
    SceneID CurrentSceneID() const { return m_uCurrentSceneID; }
    Scene* CurrentScene() const { return m_CurrentScene; }
    Scene* NextScene() const { return m_NextScene; }
    Scene* PrevScene() const { return m_PrevScene; }
    Node* SceneRootParent() const { return _sceneRootParent; }

private:
    void Update() override;

    bool InitializeScenes();
    Scene* CreateScene(std::string_view classname);
    void TerminateScenes();
    bool TransitionScene(Scene* refScene);

    Ref<Scene> m_CurrentScene;
    Ref<Scene> m_NextScene;
    Ref<Scene> m_PrevScene;
    Ref<Scene> m_NullScene;
    std::vector<Ref<Scene>> m_SceneList;
    SceneID m_uCurrentSceneID = SceneID::NONE;
    Ref<Node> _sceneRootParent;
    DelayedMessages<SceneEvent> m_delayed;
};

}  // namespace VOzizevode
