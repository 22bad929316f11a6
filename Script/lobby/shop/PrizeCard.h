#pragma once

#include <string_view>

#include "Script/UI/UIBase.h"
#include "Script/player/Gacha.h"

namespace VOzizevode {

/// Shows a result on a card of the template "Prefabs/UI/Shop/Prize", the one whose controls' names end in `suffix`.
/// A result without a table row leaves the card blank.
void ShowPrize(const UIBase& ui, std::string_view suffix, const GachaData& result);

}  // namespace VOzizevode
