#pragma once

#include <functional>
#include <string_view>

#include "Tools/drive/player/Hands.h"

namespace VOzizevode {
struct ChapterTable;
}

namespace Drive {

class Driver;

/// Looks after a profile in the lobby as a player does who never pays, through the lobby's own buttons. Whatever it
/// sets out to do and cannot is a `Failure`.
class Steward {
public:
    explicit Steward(Driver& driver) : m_driver(driver) {}

    /// Takes the gifts, opens the boxes, exchanges pieces, picks and upgrades the deck, and buys abilities.
    void SpendWinnings();
    /// Makes the chapter the current one, and stays away until there is stamina for it.
    void Prepare(const VOzizevode::ChapterTable& chapter);

private:
    void TakeGifts();
    void OpenBoxes();
    void ExchangePieces();
    void PickDeck();
    void UpgradeDeck();
    void BuyAbilities();

    /// Does `errand`, and closes what it opens, for as long as it is `due`.
    void While(std::string_view what, const std::function<bool()>& due, const std::function<void()>& errand);
    /// Scrolls to the control if need be, taps it, and waits for the screen to settle.
    void Tap(std::string_view control);
    void ClosePopups();

    Driver& m_driver;
    Hands m_hands{m_driver};
};

}  // namespace Drive
