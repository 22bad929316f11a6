#pragma once

#include "Script/units/Unit.h"

namespace VOzizevode {

/// What a team defends in a nexus stage. It neither moves nor fights, but may have passive skills.
class Nexus final : public Unit {
public:
    bool Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) override;
    bool IsCenter() const override { return true; }
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void Pause() override {}
    void Resume() override {}

    void Revival() { Restore(); }
};

}  // namespace VOzizevode
