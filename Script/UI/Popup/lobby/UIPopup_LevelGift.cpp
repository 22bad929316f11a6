/*
 * Lists every row of the level gift table in the shared gift popup and answers its questions about
 * them. OnEnter fills the list itself, so the opener has no data to pass.
 */
#include "Script/UI/Popup/lobby/UIPopup_LevelGift.h"

#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000022;
constexpr int kConditionText = 900003005;

}  // namespace

bool UIPopup_LevelGift::OnEnter() {
    // The base finds the grid and the scroll panel, which DataSetting needs for adding items.
    GiftPopup::OnEnter();
    SetLabelTxt("txt_Title", LocalText(kTitleText));
    DataSetting();
    return true;
}

void UIPopup_LevelGift::DataSetting() {
    const auto& gifts = AllRows<LevelResultTable>();
    // An empty table is logged and the list is never shown.
    if (gifts.empty()) return Log::Error("UI_Lobby - InventorySetting - JAccountLevelTable null");
    for (const auto& gift : gifts) ShowLabel(AddGift(gift, "gift_purple"), "txt_Level", std::to_string(gift.m_nLevel));
    ShowList();
}

bool UIPopup_LevelGift::IsTaken(const LevelResultTable& row) const {
    // A row is taken once its m_nindex is a key, whatever the value.
    return CommonData::Instance().GetDicAccountLevelGift().contains(row.m_nindex);
}

void UIPopup_LevelGift::MarkTaken(const LevelResultTable& row) {
    CommonData::Instance().GetDicAccountLevelGift()[row.m_nindex] = true;
    CommonData::Instance().SaveAccountGift();
}

std::string UIPopup_LevelGift::Condition(const LevelResultTable& row) const {
    return LocalText(kConditionText, row.m_nLevel);
}

}  // namespace VOzizevode
