/*
 * Gives input commands and their receivers a common set of key types, states and callbacks.
 */
#pragma once

namespace VOzizevode {

// The values are indices into the key bindings, so this order and the list of default keys must
// change together; Input_MaxType is the number of bindings.
enum class InputType {
    Input_None = -1,
    Input_left,
    Input_right,
    Input_foward,
    Input_back,
    Input_function0,
    Input_function1,
    Input_function2,
    Input_function3,
    Input_function4,
    Input_function5,
    Input_MaxType
};

enum class KeyState { None, Pressed, Released };

enum class TouchState { None = -1, Pressed, Released, Drag };

/// Receives what the current input command reads.
class InputEventCallBack {
public:
    virtual void OnInputRotation(float hori, float vert) = 0;
    virtual void OnInputMove(float hori, float vert) = 0;
    virtual void OnInputFunc(int iFuncNum) = 0;

protected:
    // Protected and not virtual, so a receiver cannot be deleted through this interface.
    ~InputEventCallBack() = default;
};

/// Receives the developer command.
class InputDevelopeCallback {
public:
    virtual void OnInputDevelope() = 0;

protected:
    ~InputDevelopeCallback() = default;
};

}  // namespace VOzizevode
