#pragma once

#include "Script/units/kinds/Star.h"

namespace VOzizevode {

/// The stone that the player breaks for its coins: a Star that never moves.
class GoldStone final : public Star {
public:
    bool Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) override {
        if (!Star::Initialize(parent, idx, teamType, level, upgradeLevel)) return false;
        DisablePathFollowing();
        return true;
    }
};

}  // namespace VOzizevode
