// Where the units of a WorldTable row stand.
#pragma once

#include <vector>

#include "Script/framework/Prelude.h"

namespace VOzizevode {

struct WorldTable;

struct Placement {
    int unitId = 0;
    Vec3 position = kZero;
};

/// The row's filled entries, in order.
std::vector<Placement> PlacementsOf(const WorldTable& world);

/// The rotation of what is placed to face the player, who comes up the field.
inline constexpr Quat kFacingPlayer{0, 0, 1, 0};

}  // namespace VOzizevode
