#pragma once

#include <string_view>

#include "Script/UI/UIBase.h"

namespace VOzizevode {

/// Fills the top bar of account level, stamina, gold and rubies, whose gauges lie under `panel` and whose level is the
/// label `levelLabel` of `ui`. Stamina is shown against the profile's cap. Shows nothing while the level has no row.
void ShowWallet(const UIBase& ui, const Node& panel, std::string_view levelLabel);

}  // namespace VOzizevode
