#pragma once

#include "Engine/core/Routine.h"
#include "Script/framework/scenes/Scene.h"

namespace VOzizevode {

/// Asks the platform whether the game may run, then starts the remaining managers, one a frame, and goes on to the
/// title. Whatever stops it is shown in a dialog that ends the application.
class LoadingScene final : public Scene {
public:
    SceneID GetSceneID() const override { return SceneID::LOADING; }
    bool OnEnter() override;
    bool OnEvent(SceneMsgID uID, const std::any& param1, const std::any& param2) override;

private:
    static void RemoteCinfigCheck();
    static void AppVersionCheck();
    static Routine Loading();
    static void AppUpdate();
    static void AppExit();
};

}  // namespace VOzizevode
