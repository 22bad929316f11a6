#pragma once

#include <vector>

#include "Script/UI/UIPopupBase.h"
#include "Script/player/Gacha.h"
#include "Script/player/PlayerTypes.h"
#include "Script/tables/JTableHelper.h"

namespace VOzizevode {

/// Opens a box before the player's eyes and reveals, one by one, what it gave. All of that is granted already. The
/// lobby is hidden meanwhile, and the popup cannot be left until the reveal has ended.
class UIPopup_GachaResult final : public UIPopupBase {
public:
    UIPopup_GachaResult() : UIPopupBase(8) {}

    bool OnEnter() override;
    /// Starts the reveal of the first result, or of the first eleven for a big box.
    /// Without a shop row, as in a piece exchange, the box cannot be opened again.
    void DataSetting(const std::vector<GachaData>& results, GACHA_BOX type, const ShopTable* tb);
    /// Does nothing during the reveal.
    void Close();
    void OnBackKey() override { Close(); }

private:
    bool RegisterControls() override;
    void ButtonSetting(const ShopTable* tb);
    Routine animationStart();
    void OpenLid();
    static void Reveal(Node& slot);
    void btn_Retry_onClick();

    GACHA_BOX curType = GACHA_BOX::NONE;
    bool IsExchange = false;
    /// The slots that hold a result.
    std::vector<Ref<Node>> arrListItem;
    /// The box of the kind that is opened.
    Ref<Node> m_box;
};

}  // namespace VOzizevode
