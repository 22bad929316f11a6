#pragma once

#include <vector>

#include "Script/UI/UIBase.h"
#include "Script/player/Reward.h"

namespace VOzizevode {

/// Spreads the goods of a gift evenly over five slots, as in "Prefabs/UI/ETC/GiftSlots", and hides the other slots.
/// Returns the icons used, in the order of the goods. There is room for five kinds.
std::vector<Sprite*> ShowGiftSlots(const UIBase& ui, const Reward& gift);

}  // namespace VOzizevode
