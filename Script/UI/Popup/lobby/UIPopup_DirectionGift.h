#pragma once

#include "Script/UI/Popup/lobby/GiftPopup.h"
#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

/// The gifts for taking the left, or the right, branch of the crossroads often enough.
class UIPopup_DirectionGift final : public GiftPopup<LRRewardTable> {
public:
    UIPopup_DirectionGift()
        : GiftPopup(SceneMsgID::LOBBY_DIRECTION_GIFT_POPUP_CLOSE, SceneMsgID::LOBBY_DIRECTION_GIFT_AD_VIEW) {}

    void DataSetting(eSelectDirType direction);

private:
    bool IsTaken(const LRRewardTable& row) const override;
    void MarkTaken(const LRRewardTable& row) override;
    std::string Condition(const LRRewardTable& row) const override;
};

}  // namespace VOzizevode
