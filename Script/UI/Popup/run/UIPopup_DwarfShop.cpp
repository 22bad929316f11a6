/*
 * Fills the reels with abilities drawn by weight and reports the one the player takes. DataSetting
 * draws the ids, SlotSetting then puts their icons and names on the cells, and the inherited
 * AniStart spins them, so the three have to be called in that order. A missing row anywhere yields
 * id 0, which the later steps treat as an empty cell.
 */
#include "Script/UI/Popup/run/UIPopup_DwarfShop.h"

#include <algorithm>
#include <numeric>

#include "Script/UI/Popup/run/AbilityFace.h"
#include "Script/framework/WeightedDraw.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/LocalText.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/EventTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000176;
constexpr int kInfoText = 900000244;

/// The first weight that is not above 0 ends the list; an empty list gives the group's first id.
int DrawAbility(int groupId) {
    const AbilityGroupTable* group = JTableHelper::GetAbilityGroupTable(groupId);
    if (!group) return 0;
    const auto& rates = group->m_nCharacterGrowRate;
    // Rates 50, 30, 0, 20 list only the first two entries. As the list is a prefix of the row, its
    // positions also fit the array of ids.
    const std::span<const int> listed(rates.begin(), std::ranges::find_if(rates, [](int rate) { return rate <= 0; }));
    if (listed.empty()) return group->m_nCharacterGrowIdx[0];
    const int total = std::accumulate(listed.begin(), listed.end(), 0);
    // The draw ends at total - 1 so that it falls on a listed entry, since the result is read
    // without a check. Rates 50, 30 and 20 draw from 0 to 99.
    return group->m_nCharacterGrowIdx[*WeightedDraw::Between(0, total - 1).Choose(listed)];
}

}  // namespace

UIPopup_DwarfShop::UIPopup_DwarfShop() : ReelPopup(7, kTitleText, kInfoText) {}

void UIPopup_DwarfShop::DataSetting(int eventId) {
    const DwarfTable* shop = JTableHelper::GetDwarfTable(eventId);
    // Each reel has its own ability group, so the odds can differ from reel to reel.
    DrawReels([shop](int reel) { return shop ? DrawAbility(shop->m_nSlotGroupInx[reel]) : 0; });
}

void UIPopup_DwarfShop::SlotSetting() {
    ForEachCell([this](int abilityId, const std::string& cell) {
        const CharacterGrowTable* face = AbilityFace(abilityId);
        if (!face) return;
        SetSpriteImg("img_Icon" + cell, face->m_szIconName);
        SetLabelTxt("txt_Level" + cell, LocalText(face->m_nLocalTableIndex));
    });
}

std::string UIPopup_DwarfShop::StateOf(int id) const {
    const int taken = InGameMgr::Instance().GetAbility(id);
    return taken == 0 ? "" : fmt::format("+{}", taken);
}

void UIPopup_DwarfShop::SelectButtonClick(int reel) {
    // An empty reel gives nothing to report, so the popup closes and the run moves on. With a real
    // pick it stays open after sending.
    if (Pick(reel) == 0) return CloseAndSend(SceneMsgID::INGAME_STAGE_SELECT_POPUP_OPEN);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_DWARF_SHOP_SKILL_SELECT, Pick(reel));
}

void UIPopup_DwarfShop::Retry() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::INGAME_RETRY_DWARF_SHOP);
}

}  // namespace VOzizevode
