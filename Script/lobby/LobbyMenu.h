#pragma once

#include <array>
#include <optional>

#include "Script/framework/Prelude.h"
#include "Script/lobby/LobbyTypes.h"

namespace Engine {
class PositionTween;
class ProgressBar;
}  // namespace Engine

namespace VOzizevode {

/// The lobby's bottom menu: five buttons on six anchors, of which the selected button takes two.
struct LobbyMenu {
    /// The page that a position of the pager, from 0 to 1, counts as. None for a position beyond the ends.
    static std::optional<UI_LOBBY_PAGE_TYPE> PageAt(float position);
    /// Where a button stands while `page` is selected.
    Vec2 PlaceOf(int button, UI_LOBBY_PAGE_TYPE page) const;

    std::array<float, kLobbyPageCount + 1> arrButtonPosX{};
    std::array<Ref<PositionTween>, kLobbyPageCount> arrButtonTwCom;
    /// Follows the pager, and carries the highlight along.
    Ref<ProgressBar> _slider;
};

}  // namespace VOzizevode
