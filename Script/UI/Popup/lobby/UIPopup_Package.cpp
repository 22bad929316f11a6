/*
 * Fills up to kSlotCount slots with the prizes of a package. One DataSetting adds the goods of the
 * shop row to the draws and sends them flying in the lobby, the other shows just the results it is
 * given. Both leave the slots to ItemSetting, which also collects the positions for the flight.
 */
#include "Script/UI/Popup/lobby/UIPopup_Package.h"

#include "Engine/ui/Sprite.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/lobby/shop/PrizeCard.h"
#include "Script/player/LocalText.h"
#include "Script/player/records/LobbyRecords.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {
namespace {

constexpr int kConfirmText = 900000396;

}  // namespace

bool UIPopup_Package::RegisterControls() {
    OnTap("btn_Close", [this] { ClosePopup(); });
    SetLabelTxt("txt_Close", LocalText(kConfirmText));
    return true;
}

// Takes the draws by value, since the goods are appended to them. With 7 draws and 3 goods the
// first 8 are shown, so two goods get neither slot nor flight.
void UIPopup_Package::DataSetting(const ShopTable& tb, std::vector<GachaData> results) {
    SetLabelTxt("txt_Title", LocalText(tb.m_nGoodsTitleLocalInx));
    for (std::size_t i = 0; i < tb.m_nWealthIdx.size(); ++i) {
        // An index without a row in the goods table is an unused column and is left out.
        if (!JTableHelper::GetWealthTable(tb.m_nWealthIdx[i])) continue;
        results.push_back(
            {.Type = GachaData::kGoodsGroup, .SelectIdx = tb.m_nWealthIdx[i], .Count = tb.m_nWealthValue[i]});
    }
    const GoodsEffectInfo flight = ItemSetting(results);
    if (UI_Lobby* lobby = UI_Lobby::Current()) lobby->PackageBuyAni(flight);
}

void UIPopup_Package::DataSetting(const std::vector<GachaData>& results) {
    SetLabelTxt("txt_Title", "");
    ItemSetting(results);
}

GoodsEffectInfo UIPopup_Package::ItemSetting(const std::vector<GachaData>& results) {
    const int shown = std::min(static_cast<int>(results.size()), kSlotCount);
    auto& slots = ComponentAt<GridLayout>("Center/Slots");
    for (int i = 0; i < kSlotCount; ++i) slots.GetNode().Child(i)->SetActive(i < shown);
    // Lays out the slots left active before the loop below reads the icons' positions for the
    // flight.
    slots.Reposition();

    GoodsEffectInfo flight;
    for (int i = 0; i < shown; ++i) {
        const std::string suffix = std::to_string(i);
        ShowPrize(*this, suffix, results[i]);
        // A Varur is shown in its slot but does not fly.
        if (!results[i].IsVarur())
            flight.Add(results[i].SelectIdx, GetSpriteImg("img_ItemIcon" + suffix)->GetNode().Position());
    }
    return flight;
}

}  // namespace VOzizevode
