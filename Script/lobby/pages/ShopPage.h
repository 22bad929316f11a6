#pragma once

#include "Engine/core/OrderedMap.h"
#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// The sections of the shop page to which the lobby can turn.
enum class UI_LOBBY_SHOP_CATEGORY { RUBY, GOLD };

/// What the lobby's shop page keeps during a visit. Its operations are `UI_Lobby`'s.
struct ShopPage {
    /// The offer of each package, by ShopTable id.
    OrderedMap<int, Ref<Node>> dicPackageObj;
    /// When each box is next free, in seconds of the wall clock; 0 before its first free opening.
    double GoldGachaTime = 0;
    double PlatinumGachaTime = 0;
    bool FreeGachaDataInit = false;
};

}  // namespace VOzizevode
