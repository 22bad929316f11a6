/*
 * Shows the number of one account level and the goods that its table row names as gifts.
 */
#include "Script/UI/Popup/run/UIPopup_LevelUp.h"

#include "Script/UI/GiftSlots.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000258;
constexpr int kConfirmText = 900000396;

}  // namespace

bool UIPopup_LevelUp::RegisterControls() {
    OnClick("btn_Close", [this] { ClosePopup(); });
    return true;
}

void UIPopup_LevelUp::DataSetting(int Level) {
    SetLabelTxt("txt_LevelUPTitle", LocalText(kTitleText));
    SetLabelTxt("txt_Close", LocalText(kConfirmText));
    SetLabelTxt("txt_NewLevel", std::to_string(Level));
    const AccountLevelTable* row = JTableHelper::GetAccountLevelTable(AccountLevelId(Level));
    // A level without a table row still reaches ShowGiftSlots, with an empty Reward, so a null row
    // is not dereferenced.
    ShowGiftSlots(*this, row ? Reward().AddGoods(row->m_nResultWealthIdx, row->m_nResultWealthCount) : Reward());
}

}  // namespace VOzizevode
