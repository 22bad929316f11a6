#pragma once

#include "Script/UI/UIPopupBase.h"
#include "Script/tables/JTableHelper.h"

namespace VOzizevode {

/// A popup that asks a price of the player. It shows their balances at the top, and when one falls short it offers the
/// shop's pack that covers the rest. Its template uses "Prefabs/UI/Run/PackOffer".
class PackOfferPopup : public UIPopupBase {
public:
    bool OnEnter() override;
    void TopInfoSetting();
    /// A pack has been paid for and granted: shows the new balances and withdraws the offer.
    void RubyBuySuccess();

protected:
    PackOfferPopup(int depthStep, bool isBlackMarket) : UIPopupBase(depthStep), m_isBlackMarket(isBlackMarket) {}

    bool RegisterControls() override;
    /// Whether the player has that much gold or that many rubies. If not, a pack is offered.
    bool AffordOrOffer(WealthType currency, int price);
    bool IsOffering() const { return PopupObj->IsActiveSelf(); }

private:
    void BuyPush(WealthType currency, int NeedCost);
    void btn_Two_onClick();
    void BuyForRubies(const ShopTable& pack);

    bool m_isBlackMarket;
    const ShopTable* m_pack = nullptr;  ///< The one on offer.
    int BuyNum = 0;                     ///< Its position among the packs of its kind.
    Ref<Node> PopupObj;
};

}  // namespace VOzizevode
