#pragma once

#include <optional>

#include "Script/framework/input/InputCommand.h"

namespace Engine {
class Node;
}

namespace VOzizevode {

/// Reports the value of the on-screen stick (`UIMgr::JOY_STICK`): every change at once, and rest in every frame.
///
/// It also carries two other ways to steer that no screen uses at present: a knob driven by a button's events, and
/// bare touches, which move on the left and turn on the right.
class Joystick final : public InputCommand {
public:
    /// For the button-driven knob: keeps it on the horizontal line.
    bool ONLYLEFTRIGHT = false;

    void Initialize() override { Reset(); }
    void Terminate() override {}
    void OnUpdate(float fCurTime, float fElapsedTime) override;
    void Reset() override;

    void onPressJoyStickButton(TouchState _touchState, InputType _inputType);
    void onPressJoyStickButtonMove(Node* _obj, TouchState _touchState, InputType _inputType);

    /// Steers by bare touches; the mouse counts as one.
    void ReadTouches();

private:
    /// A button's event of this frame.
    struct DoubleTouch {
        TouchState touchState = TouchState::None;
        InputType inputType = InputType::Input_None;
    };
    /// The finger that one side of the screen follows.
    struct Finger {
        std::optional<int> id;
        Vec2 firstPosition{0};
    };

    void ScreenTouchMovement();
    void MoveInput(float _hori, float _vert);
    void ReadMovingFinger(const Pointer& pointer);
    void ReadTurningFinger(const Pointer& pointer);

    Vec2 m_prevMove{0};
    std::array<DoubleTouch, 2> doubleTouch;
    Finger m_left;
    Finger m_right;
};

}  // namespace VOzizevode
