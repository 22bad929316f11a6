/*
 * Shows a single offer with its price and passes the player's answer on to the scene. DataSetting
 * stores the offer, looks up its row and lets ShowOffer fill in the price, which btn_Yes_onClick
 * later checks through the inherited AffordOrOffer. Nothing is deducted here: the price travels
 * with the message.
 */
#include "Script/UI/Popup/run/UIPopup_BlackMarket.h"

#include "Script/player/LocalText.h"
#include "Script/tables/rows/ShopTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr std::pair<const char*, int> kTexts[] = {
    {"txt_Title", 900000252}, {"txt_No", 900000251}, {"txt_Yes", 900000378}, {"txt_Speech", 900002030}};

}  // namespace

bool UIPopup_BlackMarket::OnEnter() {
    PackOfferPopup::OnEnter();
    for (const auto& [label, text] : kTexts) SetLabelTxt(label, LocalText(text));
    return true;
}

bool UIPopup_BlackMarket::RegisterControls() {
    OnTap("btn_Yes", [this] { btn_Yes_onClick(); });
    OnTap("btn_No", [this] { CloseAndSend(SceneMsgID::INGAME_STAGE_SELECT_POPUP_OPEN); });
    // The base binds the two buttons of the pack panel, which would not respond without this call.
    return PackOfferPopup::RegisterControls();
}

void UIPopup_BlackMarket::DataSetting(const UI_BlackMarketData& offer) {
    data = offer;
    UIObjectOnOff("img_VarurIcon", data.IsVarur);
    UIObjectOnOff("img_ItemIcon", !data.IsVarur);
    // The flag decides which table is read. A Varur id without a row does not fall through to the
    // goods table, where the same number could mean something else; it ends in the last branch,
    // which disables the purchase and leaves the way out.
    if (const UnitBaseTable* varur = data.IsVarur ? JTableHelper::GetUnitBaseTable(data.Idx) : nullptr) {
        SetSpriteImg("img_VarurIcon", varur->m_szIconResourceName);
        GradeImgSetting(GetSpriteImg("img_GradeBG"), varur->m_nGrade);
        ShowOffer(varur->m_nCharName, varur->m_nPriceRuby, varur->m_nPriceCoin);
    } else if (const WealthTable* goods = data.IsVarur ? nullptr : JTableHelper::GetWealthTable(data.Idx)) {
        SetSpriteImg("img_ItemIcon", goods->m_szIconName);
        ShowOffer(goods->m_nlocalTableIdx, goods->m_nPriceRuby, goods->m_nPriceCoin);
    } else {
        BtnOnOff("btn_Yes", false);
    }
}

void UIPopup_BlackMarket::ShowOffer(int nameText, int priceRuby, int priceCoin) {
    // The price covers the whole offer and is not multiplied by the count: three items at 50 coins
    // show "x3" and cost 50.
    Cost = data.IsRuby ? priceRuby : priceCoin;
    SetLabelTxt("txt_Name", LocalText(nameText));
    SetLabelTxt("txt_Count", data.Count > 1 ? fmt::format("x{}", data.Count) : "");
    SetSpriteImg("img_CostIcon", data.IsRuby ? "Ruby_Icon" : "Coin_Icon");
    SetLabelTxt("txt_Cost", fmt::format("x{}", Cost));
}

void UIPopup_BlackMarket::btn_Yes_onClick() {
    // On a shortfall the popup stays open under the pack panel, and the player has to tap again
    // after buying.
    if (!AffordOrOffer(data.IsRuby ? WealthType::RUBY : WealthType::GOLD, Cost)) return;
    CloseAndSend(SceneMsgID::INGAME_BLACKMARKET_BUY, data, Cost);
}

}  // namespace VOzizevode
