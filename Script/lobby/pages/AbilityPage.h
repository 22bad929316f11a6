#pragma once

#include <vector>

#include "Script/player/records/LobbyRecords.h"

namespace VOzizevode {

/// What the lobby's ability page keeps during a visit. Its operations are `UI_Lobby`'s.
struct AbilityPage {
    /// The abilities that can still rise, in the order of their slots.
    std::vector<UI_AbilityInfo> lstAbilityData;
};

}  // namespace VOzizevode
