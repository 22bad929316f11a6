/*
 * Polls the on-screen stick each frame and sends its value through MoveInput, which remembers the
 * last value to tell a change from a repeat. Button events wait in two slots, which OnUpdate frees
 * at its end, and move a knob node directly. ReadTouches gives each side one finger from press to
 * release and feeds MoveInput and RotationInput.
 */
#include "Script/framework/input/Joystick.h"

#include "Engine/render/Screen.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/input/UIJoystick.h"

namespace VOzizevode {
namespace {

constexpr float RADIUS = 60;
constexpr float DEADZONE = 2;
constexpr float MOVEAREA = 5;
constexpr float kPixelsPerMoveUnit = 10;

}  // namespace

void Joystick::OnUpdate(float /*fCurTime*/, float /*fElapsedTime*/) {
    ScreenTouchMovement();
    for (DoubleTouch& event : doubleTouch) event.inputType = InputType::Input_None;
}

// Clears the state without calling the receiver; the next OnUpdate then reports the stick's value,
// either as rest or as a change from zero.
void Joystick::Reset() {
    m_prevMove = Vec2(0);
    m_prevRotation = glm::ivec2(0);
    doubleTouch = {};
    m_left = m_right = {};
}

void Joystick::ScreenTouchMovement() {
    const UIJoystick* stick = UIMgr::Instance().JOY_STICK;
    // A missing stick reads as rest.
    MoveInput(stick ? stick->GetX() : 0, stick ? stick->GetY() : 0);
}

void Joystick::MoveInput(float _hori, float _vert) {
    if (!m_inputEventCallBack) return;
    const Vec2 value(_hori, _vert);
    if (std::exchange(m_prevMove, value) != value) m_inputEventCallBack->OnInputMove(_hori, _vert);
    if (value == Vec2(0)) m_inputEventCallBack->OnInputMove(_hori, _vert);
}

// Takes the first free slot; when both hold valid events, a further one is dropped.
void Joystick::onPressJoyStickButton(TouchState _touchState, InputType _inputType) {
    for (DoubleTouch& event : doubleTouch) {
        if (event.inputType == InputType::Input_None) {
            event = {_touchState, _inputType};
            return;
        }
        if (event.inputType >= InputType::Input_MaxType) {
            event = {};
            return;
        }
    }
}

void Joystick::onPressJoyStickButtonMove(Node* _obj, TouchState _touchState, InputType _inputType) {
    if (!_obj) {
        Log::Error("Joystick - onPress - Joystick Object null!!");
        return;
    }
    onPressJoyStickButton(_touchState, _inputType);
    // A release sends the knob home before the offset is read, so the limit below then works on
    // zero.
    if (_touchState == TouchState::Released) _obj->SetLocalPosition(kZero);
    if (std::ranges::find(doubleTouch, TouchState::Drag, &DoubleTouch::touchState) == doubleTouch.end()) return;

    Vec3 offset = _obj->LocalPosition();
    if (ONLYLEFTRIGHT) offset.y = 0;
    // An offset of length 1.5 snaps to the centre, and one of length 100 is cut to 60 in the same
    // direction.
    _obj->SetLocalPosition(glm::length(offset) < DEADZONE ? kZero : MoveTowards(kZero, offset, RADIUS));
}

void Joystick::ReadTouches() {
    const float middle = static_cast<float>(System<Screen>().Size().x) / 2;
    for (const Pointer& pointer : System<Input>().Pointers()) {
        if (pointer.phase == Pointer::Phase::Began) {
            // A side takes a finger only while it has none, so a second press there does not
            // replace the first.
            if (!m_left.id && pointer.position.x < middle) m_left = {pointer.id, pointer.position};
            // The turning side begins at a fifth of the width and the moving side ends at half: on
            // a width of 1000, a press at 300 can take both roles.
            if (!m_right.id && IsOnTurningSide(pointer.position)) m_right = {pointer.id, pointer.position};
        }
        // An empty id equals no pointer's id, so a side without a finger is skipped.
        if (m_left.id == pointer.id) ReadMovingFinger(pointer);
        if (m_right.id == pointer.id) ReadTurningFinger(pointer);
    }
}

void Joystick::ReadMovingFinger(const Pointer& pointer) {
    const Vec2 offset = pointer.IsOver() ? Vec2(0) : pointer.position - m_left.firstPosition;
    if (pointer.IsOver()) m_left = {};
    // Each axis ends as -1, 0 or 1: 70 pixels give 7, clamped to 5, then 1; 40 pixels give 4, then
    // 0.8, which is cut to 0.
    const Vec2 value = glm::trunc(glm::clamp(offset / kPixelsPerMoveUnit, -MOVEAREA, MOVEAREA) / MOVEAREA);
    MoveInput(value.x, value.y);
}

void Joystick::ReadTurningFinger(const Pointer& pointer) {
    const Vec2 turn = pointer.IsOver() ? Vec2(0) : pointer.delta / MOVEAREA;
    if (pointer.IsOver()) m_right = {};
    RotationInput(turn.x, turn.y);
}

}  // namespace VOzizevode
