/*
 * Supplies the gift list with the rows of one direction and tells it which are taken and what the
 * others require. The differences between left and right lie in kSides, so the code has no
 * branches for them. DataSetting must be called after OnEnter, since it adds items to the grid
 * found there.
 */
#include "Script/UI/Popup/lobby/UIPopup_DirectionGift.h"

#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

struct Side {
    int titleText;
    int conditionText;
    std::string_view letter;
    std::string_view sprite;
    // The column that holds the required count, as a pointer to a member: `row.*needed` reads
    // m_nLCount or m_nRCount.
    int LRRewardTable::*needed;
};

/// By eSelectDirType.
constexpr std::array<Side, 2> kSides{{
    {900000052, 900003006, "L", "gift_blue", &LRRewardTable::m_nLCount},
    {900000053, 900003007, "R", "gift_red", &LRRewardTable::m_nRCount},
}};

}  // namespace

void UIPopup_DirectionGift::DataSetting(eSelectDirType direction) {
    const Side& side = kSides.at(ToInt(direction));
    SetLabelTxt("txt_Title", LocalText(side.titleText));
    const auto& gifts = AllRows<LRRewardTable>();
    if (gifts.empty()) return Log::Error("UIPopup_DirectionGift - DataSetting - JLRRewardTable null");
    for (const auto& gift : gifts) {
        // The table mixes both directions, and each popup lists one.
        if (gift.m_nLRType != direction) continue;
        const Node& item = AddGift(gift, side.sprite);
        ShowLabel(item, "txt_Direction", side.letter);
        ShowLabel(item, "txt_Count", std::to_string(gift.*side.needed));
    }
    ShowList();
}

bool UIPopup_DirectionGift::IsTaken(const LRRewardTable& row) const {
    // The key alone counts as taken; the stored value is not looked at.
    return CommonData::Instance().GetDicDirectionGift().contains(row.m_nindex);
}

void UIPopup_DirectionGift::MarkTaken(const LRRewardTable& row) {
    CommonData::Instance().GetDicDirectionGift()[row.m_nindex] = true;
    CommonData::Instance().SaveDirGift();
}

std::string UIPopup_DirectionGift::Condition(const LRRewardTable& row) const {
    const int direction = ToInt(row.m_nLRType);
    const Side& side = kSides.at(direction);
    // For a left gift with m_nLCount 10, after 4 left turns, the text receives 4 and then 10.
    return LocalText(side.conditionText, CommonData::Instance().gameUserInfo->selectStageCount[direction],
                     row.*side.needed);
}

}  // namespace VOzizevode
