#pragma once

#include <vector>

#include "Script/player/Gacha.h"

namespace VOzizevode {

/// The first parameter of PURCHASE_SUCCESS: what was paid for. It is granted and saved already; a receiver only shows
/// it.
struct Purchase {
    int shopId = 0;
    /// What a package's draws gave.
    std::vector<GachaData> results;
};

}  // namespace VOzizevode
