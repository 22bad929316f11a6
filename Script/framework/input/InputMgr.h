#pragma once

#include "Script/framework/Singleton.h"
#include "Script/framework/input/InputCommand.h"
#include "Script/framework/scenes/SceneID.h"

namespace VOzizevode {

class DevelopmentInput;

/// Owns the input commands for the length of one game scene and steps the current one, which is the on-screen stick.
/// A scene installs itself as a receiver with `GetCurrentInput()->SetEventCallBack({this, *this})`.
class InputMgr final : public JMonoSingleton<InputMgr>, public ICommonMgr {
public:
    /// Whether the player steers the units directly.
    bool CONTROLL = false;

    bool Initialize(Node* refParent) override;
    void Terminate() override;

    InputCommand* GetCurrentInput() const { return m_Inputcommand; }
    /// The stick for the game scene, no command for any other.
    void ChangeInputState(SceneID sceneID);
    void SetDevInputCallback(Ref<InputDevelopeCallback> callback);
    void SetInputLock(bool bLock);
    void ResetInput();

private:
    void Update() override;

    Ref<InputCommand> m_Ingameinput;
    Ref<DevelopmentInput> m_DevelopInput;
    Ref<InputCommand> m_Joystick;
    Ref<InputCommand> m_Inputcommand;
};

}  // namespace VOzizevode
