/*
 * Maps input types to keys and gives derived commands shared tools: key edges with their times,
 * held keys and a filter for turn reports. The bindings are an array indexed by the type's value.
 * They start without keys, so queries give false until Initialize or SetCustomKey has filled them.
 */
#include "Script/framework/input/InputCommand.h"

#include "Engine/core/System.h"
#include "Engine/render/Screen.h"

namespace VOzizevode {

void InputCommand::Initialize() {
    ForgetTimes();
    SetDefaultKey();
}

void InputCommand::Reset() {
    if (m_inputEventCallBack) m_inputEventCallBack->OnInputMove(0, 0);
    ForgetTimes();
}

void InputCommand::SetDefaultKey() {
    // The order must match InputType: the four directions, then the function keys.
    constexpr std::array kKeys{Key::A,      Key::D,      Key::W,      Key::S,      Key::Digit1,
                               Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};
    for (std::size_t i = 0; i < m_bindings.size(); ++i) m_bindings[i].key = kKeys[i];
}

void InputCommand::ForgetTimes() {
    // Assigning from the key alone puts the three times back to 0 and keeps a custom key.
    for (Binding& binding : m_bindings) binding = {binding.key};
}

InputCommand::Binding* InputCommand::Find(InputType type) {
    // Input_None is -1 and becomes the largest size_t, so the one bound check rejects it as well
    // as Input_MaxType.
    const auto index = static_cast<std::size_t>(type);
    return index < m_bindings.size() ? &m_bindings[index] : nullptr;
}

void InputCommand::SetCustomKey(InputType type, Key keycode) {
    if (Binding* binding = Find(type)) binding->key = keycode;
}

bool InputCommand::CheckKeyState(float fCurrentTime, InputType iKeyType, KeyState& state) {
    state = KeyState::None;
    Binding* binding = Find(iKeyType);
    if (!binding || binding->key == Key::Count) return false;
    if (System<Input>().WasPressed(binding->key)) {
        binding->pressedTime = fCurrentTime;
        binding->releasedTime = 0;
        state = KeyState::Pressed;
    } else if (System<Input>().WasReleased(binding->key)) {
        binding->releasedTime = fCurrentTime;
        // The press time moves to lastPressedTime, which leaves pressedTime at 0 once the key is
        // up.
        binding->lastPressedTime = std::exchange(binding->pressedTime, 0.0F);
        state = KeyState::Released;
    }
    return state != KeyState::None;
}

bool InputCommand::IsHeld(InputType type) const {
    // Unlike Find, `at` throws for a type outside the bindings, such as Input_None.
    const Key key = m_bindings.at(static_cast<std::size_t>(type)).key;
    return key != Key::Count && System<Input>().IsHeld(key);
}

bool InputCommand::IsOnTurningSide(Vec2 position) {
    // On a screen 1000 pixels wide, the turning side begins past x = 200.
    return position.x > static_cast<float>(System<Screen>().Size().x) / ScreenDivid;
}

void InputCommand::RotationInput(float hori, float vert) {
    if (!m_inputEventCallBack) return;
    // The conversion cuts toward zero: going from 2.4 to 2.9 keeps the whole part 2 and reports
    // nothing, while 0.9 and -0.9 both count as zero.
    const glm::ivec2 whole(hori, vert);
    if (std::exchange(m_prevRotation, whole) != whole) m_inputEventCallBack->OnInputRotation(hori, vert);
    if (whole == glm::ivec2(0)) m_inputEventCallBack->OnInputRotation(hori, vert);
}

}  // namespace VOzizevode
