#pragma once

#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// What the lobby's ability page keeps during a visit. Its operations are `UI_Lobby`'s.
struct AbilityPage {};

}  // namespace VOzizevode
