#pragma once

#include "Script/framework/scenes/Scene.h"

namespace VOzizevode {

/// The title: it signs the player in, and on a touch builds the profile and goes on to the lobby. It is entered again
/// after a change of language. Every step is a scene message without parameters; the state lives in `UI_Intro`.
class IntroScene final : public Scene {
public:
    SceneID GetSceneID() const override { return SceneID::INTRO; }
    bool OnEnter() override;
    bool OnEvent(SceneMsgID uID, const std::any& param1, const std::any& param2) override;
};

}  // namespace VOzizevode
