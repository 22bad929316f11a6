#pragma once

#include "Script/framework/input/InputCommand.h"

namespace VOzizevode {

/// The hook for a developer's command. No device triggers it; call `DevelopCustomCommand` from a debugger or a tool.
class DevelopmentInput final : public InputCommand {
public:
    void SetDevCallBack(Ref<InputDevelopeCallback> callback) { m_callback = callback; }
    void DevelopCustomCommand() {
        if (m_callback) m_callback->OnInputDevelope();
    }

private:
    Ref<InputDevelopeCallback> m_callback;
};

}  // namespace VOzizevode
