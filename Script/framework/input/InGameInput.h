#pragma once

#include "Script/framework/input/InputCommand.h"

namespace VOzizevode {

/// The keyboard and the mouse: keys move, a drag turns, and a released digit is a function key.
class InGameInput final : public InputCommand {
public:
    void Initialize() override;
    void OnUpdate(float fCurTime, float fElapsedTime) override;

private:
    void ReadMovementKeys();
    void ReadMouseTurn();
    void ReadFunctionKeys(float now);

    glm::ivec2 m_prevAxes{0};
    Vec2 m_lastSample{0};
};

}  // namespace VOzizevode
