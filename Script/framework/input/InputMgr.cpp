/*
 * Creates the input commands and steps the current one each frame beside the developer hook.
 * m_Inputcommand shares its object with m_Joystick, so Terminate destroys that object once,
 * through the latter. While it is null, stepping, locking and resetting do nothing.
 */
#include "Script/framework/input/InputMgr.h"

#include "Engine/core/Time.h"
#include "Script/framework/input/DevelopmentInput.h"
#include "Script/framework/input/InGameInput.h"
#include "Script/framework/input/Joystick.h"

namespace VOzizevode {

bool InputMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    m_Ingameinput = Create<InGameInput>();
    m_DevelopInput = Create<DevelopmentInput>();
    // The stick is current at once, without waiting for ChangeInputState.
    m_Inputcommand = m_Joystick = Create<Joystick>();
    m_Inputcommand->Initialize();
    SetHideFlags(HideFlags::HideInHierarchy);
    return true;
}

void InputMgr::Terminate() {
    if (m_DevelopInput) m_DevelopInput->Terminate();
    if (m_Inputcommand) m_Inputcommand->Terminate();
    Destroy(m_Ingameinput);
    Destroy(m_DevelopInput);
    Destroy(m_Joystick);
    Release();
}

void InputMgr::Update() {
    if (m_DevelopInput) m_DevelopInput->OnUpdate(Time::Now(), Time::Delta());
    if (m_Inputcommand) m_Inputcommand->OnUpdate(Time::Now(), Time::Delta());
}

void InputMgr::ChangeInputState(SceneID sceneID) {
    // The stick itself lives on, so a return to GAME brings back the same object with its receiver
    // still set.
    m_Inputcommand = sceneID == SceneID::GAME ? m_Joystick.Get() : nullptr;
}

void InputMgr::SetDevInputCallback(Ref<InputDevelopeCallback> callback) {
    if (m_DevelopInput) m_DevelopInput->SetDevCallBack(callback);
}

void InputMgr::SetInputLock(bool bLock) {
    if (m_Inputcommand) m_Inputcommand->INPUTLOCK = bLock;
}

void InputMgr::ResetInput() {
    if (m_Inputcommand) m_Inputcommand->Reset();
}

}  // namespace VOzizevode
