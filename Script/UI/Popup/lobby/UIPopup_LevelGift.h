/*
 * Declares the gift popup for LevelResultTable rows, which takes no argument and fills its own
 * list as soon as it is entered.
 */
#pragma once

#include "Script/UI/Popup/lobby/GiftPopup.h"

namespace VOzizevode {

/// The gifts for reaching account levels.
class UIPopup_LevelGift final : public GiftPopup<LevelResultTable> {
public:
    UIPopup_LevelGift() : GiftPopup(SceneMsgID::LOBBY_LEVEL_GIFT_POPUP_CLOSE, SceneMsgID::LOBBY_LEVEL_GIFT_AD_VIEW) {}

    bool OnEnter() override;

private:
    // Private because OnEnter calls it, once the base has set up the list.
    void DataSetting();
    bool IsTaken(const LevelResultTable& row) const override;
    void MarkTaken(const LevelResultTable& row) override;
    std::string Condition(const LevelResultTable& row) const override;
};

}  // namespace VOzizevode
