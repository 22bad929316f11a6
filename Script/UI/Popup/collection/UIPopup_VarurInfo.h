#pragma once

#include "Script/UI/Popup/collection/VarurPopup.h"
#include "Script/player/records/LobbyRecords.h"

namespace VOzizevode {

/// All about one Varur, owned or not, with the offers to upgrade it and to put it into the deck.
class UIPopup_VarurInfo final : public VarurPopup {
public:
    UIPopup_VarurInfo() : VarurPopup(6) {}

    void OnBackKey() override { ClosePopup(); }
    void DataSetting(const UI_VarurListInfo& entry);

    /// One of its two buttons, and the face it has while it can be pressed.
    struct Action {
        std::string_view button;
        std::string_view face;
    };

private:
    void Offer(const Action& action, bool enabled) const;
    bool RegisterControls() override;
    std::vector<Stat> Stats() const;
    void DescriptionSetting() const;
    void ExpSetting();
    void btn_Upgrade_onClick();
    void btn_Use_onClick();

    UI_VarurListInfo data;
    int UpgradeCost = 0;
};

}  // namespace VOzizevode
