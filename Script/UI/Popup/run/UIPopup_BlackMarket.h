#pragma once

#include "Script/UI/Popup/run/PackOfferPopup.h"
#include "Script/player/records/RunScreenRecords.h"

namespace VOzizevode {

/// The black market's one offer, a Varur card or goods. It closes itself and reports the choice; the game scene takes
/// the price and grants the offer.
class UIPopup_BlackMarket final : public PackOfferPopup {
public:
    UIPopup_BlackMarket() : PackOfferPopup(7, true) {}

    bool OnEnter() override;
    void DataSetting(const UI_BlackMarketData& offer);

private:
    bool RegisterControls() override;
    void btn_Yes_onClick();
    void ShowOffer(int nameText, int priceRuby, int priceCoin);

    UI_BlackMarketData data;
    int Cost = 0;
};

}  // namespace VOzizevode
