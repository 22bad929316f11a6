#pragma once

#include <array>

#include "Engine/input/Input.h"
#include "Script/framework/Prelude.h"
#include "Script/framework/input/InputTypes.h"

namespace VOzizevode {

/// Reads a device each frame and reports movement, turning and function keys to one receiver.
class InputCommand : public Object {
public:
    bool INPUTLOCK = false;

    virtual void Initialize();
    virtual void Terminate() { ForgetTimes(); }
    virtual void OnUpdate(float /*fCurTime*/, float /*fElapsedTime*/) {}
    /// Tells the receiver that movement has stopped.
    virtual void Reset();

    /// Without a receiver a command reports nothing.
    void SetEventCallBack(Ref<InputEventCallBack> callback) { m_inputEventCallBack = callback; }
    void SetCustomKey(InputType type, Key keycode);
    /// Whether the key of that type went down or up in this frame, and which; it also notes when.
    bool CheckKeyState(float fCurrentTime, InputType iKeyType, KeyState& state);

protected:
    /// What the screen's width is divided by to find where the turning side begins.
    static constexpr float ScreenDivid = 5;

    bool IsHeld(InputType type) const;
    static bool IsOnTurningSide(Vec2 position);
    /// Reports a turn when its whole part changes, and again every time while that is zero.
    void RotationInput(float hori, float vert);

    Ref<InputEventCallBack> m_inputEventCallBack;
    glm::ivec2 m_prevRotation{0};

private:
    struct Binding {
        Key key = Key::Count;
        float pressedTime = 0;
        float lastPressedTime = 0;
        float releasedTime = 0;
    };

    void SetDefaultKey();
    void ForgetTimes();
    /// Null for a type that has no key.
    Binding* Find(InputType type);

    std::array<Binding, static_cast<std::size_t>(InputType::Input_MaxType)> m_bindings;
};

}  // namespace VOzizevode
