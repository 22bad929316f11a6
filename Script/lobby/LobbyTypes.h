// The vocabulary of the lobby's frame.
#pragma once

namespace VOzizevode {

/// The pages, from left to right.
enum class UI_LOBBY_PAGE_TYPE { SHOP, VARUR, STAGE, ABILITY, OPTION };
inline constexpr int kLobbyPageCount = 5;

/// The top bar, the pages and the menu.
enum class UI_LOBBY_PART { TOP, CENTER, BOTTOM };

/// How much of the lobby a popup hides: STAGE and ABILITY_RESULT all of it, LEVEL_GIFT all but the top bar, and
/// STAMINA_BUY only the pages.
enum class POPUP_TYPE { STAGE, LEVEL_GIFT, STAMINA_BUY, ABILITY_RESULT };

}  // namespace VOzizevode
