#pragma once

#include "Script/UI/Popup/run/ReelPopup.h"

namespace VOzizevode {

/// The dwarf's three reels of abilities. It reports the pick, and the game scene closes it.
class UIPopup_DwarfShop final : public ReelPopup {
public:
    UIPopup_DwarfShop();

    /// Draws the reels from a DwarfTable row.
    void DataSetting(int eventId);
    void SlotSetting();
    void SelectButtonClick(int reel);

private:
    std::string StateOf(int id) const override;
    void Take(int reel) override { SelectButtonClick(reel); }
    void Retry() override;
};

}  // namespace VOzizevode
