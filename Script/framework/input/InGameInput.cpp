/*
 * Turns one frame's keyboard and mouse state into calls on the receiver. Movement is sent only
 * when the axes differ from those of the last frame. Turning is measured from the last accepted
 * pointer position, which a release clears.
 */
#include "Script/framework/input/InGameInput.h"

#include "Engine/core/System.h"

namespace VOzizevode {
namespace {

constexpr float kPixelsPerTurnUnit = 5;
constexpr float kShortestDrag = 0.01F;
/// A longer way within one frame is taken for a jump of the pointer.
constexpr float kLongestDrag = 100;
constexpr int kFunctionKeys = 6;

}  // namespace

void InGameInput::Initialize() {
    InputCommand::Initialize();
    INPUTLOCK = false;
}

void InGameInput::OnUpdate(float fCurTime, float /*fElapsedTime*/) {
    if (!m_inputEventCallBack) return;
    ReadMovementKeys();
    ReadMouseTurn();
    ReadFunctionKeys(fCurTime);
}

void InGameInput::ReadMovementKeys() {
    using enum InputType;
    // Opposite keys cancel: left and right held together give 1 - 1 = 0.
    const glm::ivec2 axes(IsHeld(Input_right) - IsHeld(Input_left), IsHeld(Input_foward) - IsHeld(Input_back));
    if (std::exchange(m_prevAxes, axes) == axes) return;
    m_inputEventCallBack->OnInputMove(static_cast<float>(axes.x), static_cast<float>(axes.y));
}

void InGameInput::ReadMouseTurn() {
    const Pointer* mouse = System<Input>().FindPointer(Pointer::kMouse);
    if (!mouse) return;
    if (mouse->IsOver()) {
        m_lastSample = Vec2(0);
        RotationInput(0, 0);
        return;
    }
    if (!IsOnTurningSide(mouse->position)) return;
    // A new press starts from its own position, so its first way is 0 and not the distance from an
    // older sample.
    if (mouse->phase == Pointer::Phase::Began) m_lastSample = mouse->position;
    const Vec2 way = mouse->position - m_lastSample;
    // A rejected way leaves the sample as it is, so steps too small to count add up over frames
    // until they reach the limit.
    if (glm::length(way) < kShortestDrag || glm::length(way) >= kLongestDrag) return;
    RotationInput(way.x / kPixelsPerTurnUnit, way.y / kPixelsPerTurnUnit);
    m_lastSample = mouse->position;
}

void InGameInput::ReadFunctionKeys(float now) {
    for (int number = 0; number < kFunctionKeys; ++number) {
        // Relies on the function types being consecutive in InputType.
        const auto type = static_cast<InputType>(static_cast<int>(InputType::Input_function0) + number);
        KeyState state = KeyState::None;
        if (!CheckKeyState(now, type, state)) continue;
        if (state == KeyState::Released) m_inputEventCallBack->OnInputFunc(number);
        // The first key with an event, be it a press or a release, ends the search, so at most one
        // function key is reported per frame.
        return;
    }
}

}  // namespace VOzizevode
