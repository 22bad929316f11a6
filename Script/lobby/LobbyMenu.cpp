/*
 * Converts a pager position to a page, and a selected page to button places.
 */
#include "Script/lobby/LobbyMenu.h"

#include "Script/tables/TableIds.h"

namespace VOzizevode {
namespace {

constexpr float kButtonBasePosY = 58;
constexpr float kButtonPosY = 108;

}  // namespace

std::optional<UI_LOBBY_PAGE_TYPE> LobbyMenu::PageAt(float position) {
    using enum UI_LOBBY_PAGE_TYPE;
    if (position < 0 || position > 1) return std::nullopt;
    // Five evenly spread pages stand 0.25 apart, and the borders lie halfway between them: 0.3
    // counts as VARUR.
    if (position < 0.125F) return SHOP;
    if (position < 0.375F) return VARUR;
    if (position < 0.625F) return STAGE;
    return position <= 0.875F ? ABILITY : OPTION;
}

Vec2 LobbyMenu::PlaceOf(int button, UI_LOBBY_PAGE_TYPE page) const {
    // With page 2 selected, buttons 0 and 1 keep their anchors, button 2 stands midway between
    // anchors 2 and 3, and buttons 3 and 4 move to anchors 4 and 5.
    const int selected = ToInt(page);
    if (button == selected) return {(arrButtonPosX.at(button) + arrButtonPosX.at(button + 1)) / 2, kButtonPosY};
    return {arrButtonPosX.at(button < selected ? button : button + 1), kButtonBasePosY};
}

}  // namespace VOzizevode
