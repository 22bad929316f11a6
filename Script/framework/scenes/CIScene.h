#pragma once

#include "Engine/core/Routine.h"
#include "Script/framework/scenes/Scene.h"

namespace VOzizevode {

/// Plays the company's film, which a touch cuts short, and goes on to the loading scene.
class CIScene final : public Scene {
public:
    SceneID GetSceneID() const override { return SceneID::CI; }
    bool OnEnter() override;

private:
    static Routine CoCI();
};

}  // namespace VOzizevode
