/*
 * Answers whether a price can be paid and, when it can't, turns the shortfall into one shop pack
 * on a panel over the popup. Derived popups call AffordOrOffer; a shortfall goes on to BuyPush,
 * which keeps the chosen pack for the confirm button. Ruby packs are bought through GPGSMgr, while
 * gold packs are paid for here in rubies, and that payment passes through AffordOrOffer again.
 * OnEnter has to run first, because it looks up the panel that the other methods show and hide.
 */
#include "Script/UI/Popup/run/PackOfferPopup.h"

#include "Engine/ui/Sprite.h"
#include "Script/UI/Wallet.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {
namespace {

/// How the lack of one currency is put to the player.
struct Shortage {
    SHOP_TYPE packs;
    int titleText;
    int offerText;
};

constexpr Shortage kRubyShortage{SHOP_TYPE::RUBY, 900000254, 900000379};
constexpr Shortage kGoldShortage{SHOP_TYPE::GOLD, 900000067, 900000380};
constexpr int kCancelText = 900000397;

}  // namespace

bool PackOfferPopup::OnEnter() {
    UIPopupBase::OnEnter();
    PopupObj = &NodeAt("Center/Popup");
    PopupObj->SetActive(false);
    SetLabelTxt("txt_One", LocalText(kCancelText));
    TopInfoSetting();
    LowerOnTallScreen("Top/Panel");
    return true;
}

bool PackOfferPopup::RegisterControls() {
    OnTap("btn_One", [this] { PopupObj->SetActive(false); });
    OnTap("btn_Two", [this] { btn_Two_onClick(); });
    return true;
}

void PackOfferPopup::TopInfoSetting() {
    ShowWallet(*this, NodeAt("Top/Panel"), "txt_TopLevel");
}

bool PackOfferPopup::AffordOrOffer(WealthType currency, int price) {
    // A balance equal to the price is enough: for a price of 30, 12 rubies leave a shortfall of
    // 18, and 30 rubies leave 0.
    const int shortfall = price - *CommonData::Instance().gameUserInfo->Balance(currency);
    if (shortfall > 0) BuyPush(currency, shortfall);
    return shortfall <= 0;
}

void PackOfferPopup::BuyPush(WealthType currency, int NeedCost) {
    const Shortage& shortage = currency == WealthType::RUBY ? kRubyShortage : kGoldShortage;
    const std::vector<int>& packs = CommonData::Instance().dicShop[shortage.packs];
    // Without packs nothing opens, though AffordOrOffer still answers false. The search below
    // relies on this check: its range stops one short of the end, so that it lands on a real pack
    // even when none is big enough.
    if (packs.empty()) return;

    // The first that covers the shortfall, or else the last.
    const auto chosen = std::find_if(packs.begin(), packs.end() - 1, [NeedCost](int id) {
        return JTableHelper::GetShopTable(id)->m_nWealthValue[0] >= NeedCost;
    });
    BuyNum = static_cast<int>(chosen - packs.begin());
    m_pack = JTableHelper::GetShopTable(*chosen);

    const int amount = m_pack->m_nWealthValue[0];
    SetLabelTxt("txt_PopupTitle", LocalText(shortage.titleText));
    SetLabelTxt("txt_ItemCount", std::to_string(amount));
    SetLabelTxt("txt_info", LocalText(shortage.offerText, amount));
    SetLabelTxt("txt_ItemCost", PriceLabel(*m_pack));
    UIObjectOnOff("img_PackCostIcon", currency == WealthType::GOLD);
    if (Sprite* icon = GetSpriteImg("img_GoodsItemIcon")) {
        icon->SetSpriteName(m_pack->m_szIconName);
        icon->ResizeToNative();
    }
    PopupObj->SetActive(true);
}

void PackOfferPopup::btn_Two_onClick() {
    if (m_pack->m_nGoodsType == SHOP_TYPE::GOLD) return BuyForRubies(*m_pack);
    CommonData& profile = CommonData::Instance();
    // BuyItem is given only the pack's id, so the rest of the purchase's context is put in the
    // profile before the call.
    profile.IS_BLACK_MARKET = m_isBlackMarket;
    profile.IS_RUBY = true;
    profile.GOODS_IDX = BuyNum;
    GPGSMgr::Instance().BuyItem(m_pack->m_nindex);
}

void PackOfferPopup::BuyForRubies(const ShopTable& pack) {
    // When rubies are short as well, the panel changes from the gold pack to a ruby pack, and the
    // player has to confirm that one separately.
    if (!AffordOrOffer(WealthType::RUBY, pack.m_nPriceRubyValue)) return;
    CommonData& profile = CommonData::Instance();
    if (!profile.GoodsConsume(WealthType::RUBY, pack.m_nPriceRubyValue)) return;
    profile.GrantPurchase(pack.m_nindex);
    RubyBuySuccess();
}

void PackOfferPopup::RubyBuySuccess() {
    TopInfoSetting();
    PopupObj->SetActive(false);
}

}  // namespace VOzizevode
