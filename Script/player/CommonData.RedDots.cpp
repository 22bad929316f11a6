/*
 * Keeps the flags in redDotData in step with the player's state. RedDotInit works them out from
 * gifts, free boxes and gold, while AddRedDot and RemoveRedDot change single ones through
 * SetRedDot. The Varur dots are remembered rather than derived: their flags and id sets hold until
 * a removal. The profile must be built first, because the ability check reads gameUserInfo.
 */
#include <algorithm>

#include "Script/player/CommonData.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {

namespace {

// A subtype other than icon or piece raises the base dot alone.
void RaiseVarurDot(RedDotData& dots, const RedDotInfo& info) {
    dots.VARUR_BASE = true;
    if (info._subType == REDDOT_SUB_TYPE::VARUR_ICON) {
        dots.VARUR_DECK = true;
        dots.VARUR_ICON.insert(info.IDX);
    } else if (info._subType == REDDOT_SUB_TYPE::VARUR_PIECE) {
        dots.VARUR_EXCHANGE = true;
        dots.VARUR_PIECE.insert(info.IDX);
    }
}

void LowerVarurDots(RedDotData& dots, const RedDotInfo& info) {
    if (info._subType == REDDOT_SUB_TYPE::VARUR_ICON) {
        dots.VARUR_DECK = false;
        dots.VARUR_ICON.clear();
    } else if (info._subType == REDDOT_SUB_TYPE::VARUR_PIECE) {
        dots.VARUR_EXCHANGE = false;
        dots.VARUR_PIECE.clear();
    } else {
        return;
    }
    // The base dot stands for both kinds. With icons 3 and 7 and piece 9 raised, lowering the
    // icons leaves it on; lowering the pieces then turns it off.
    if (dots.VARUR_ICON.empty() && dots.VARUR_PIECE.empty()) dots.VARUR_BASE = false;
}

}  // namespace

void CommonData::RedDotInit() {
    RedDotData& dots = redDotData;
    dots.LEVEL_GIFT = LevelGiftRedDotCheck();
    dots.GOLD_GACHA = CAN_FREE_GOLD_GACHA;
    dots.PLATINUM_GACHA = CAN_FREE_PLATINUM_GACHA;
    dots.SHOP_BASE = dots.GOLD_GACHA || dots.PLATINUM_GACHA;
    // The old value is kept in the result, since a Varur dot may only go out through RemoveRedDot.
    dots.VARUR_DECK = dots.VARUR_DECK || !dots.VARUR_ICON.empty();
    dots.VARUR_EXCHANGE = dots.VARUR_EXCHANGE || !dots.VARUR_PIECE.empty();
    dots.VARUR_BASE = dots.VARUR_BASE || dots.VARUR_DECK || dots.VARUR_EXCHANGE;
    dots.CHAPTER_LEFT_GIFT = DirectionGiftCheck(eSelectDirType::LEFT);
    dots.CHAPTER_RIGHT_GIFT = DirectionGiftCheck(eSelectDirType::RIGHT);
    dots.ABILITY_BASE = AbilityRedDotCheck();
}

void CommonData::AddRedDot(const RedDotInfo& info) {
    SetRedDot(info, true);
}

void CommonData::RemoveRedDot(const RedDotInfo& info) {
    SetRedDot(info, false);
}

// For gifts, the shop and abilities the value set here lasts until the next RedDotInit, which
// overwrites it from the checks.
void CommonData::SetRedDot(const RedDotInfo& info, bool raised) {
    switch (info._mainType) {
        case REDDOT_MAIN_TYPE::LEVEL_GIFT: redDotData.LEVEL_GIFT = raised; break;
        case REDDOT_MAIN_TYPE::SHOP: redDotData.SHOP_BASE = raised; break;
        case REDDOT_MAIN_TYPE::ABILITY: redDotData.ABILITY_BASE = raised; break;
        case REDDOT_MAIN_TYPE::VARUR:
            raised ? RaiseVarurDot(redDotData, info) : LowerVarurDots(redDotData, info);
            break;
        case REDDOT_MAIN_TYPE::CHAPTER:
            if (info._subType == REDDOT_SUB_TYPE::CHAPTER_LEFT_GIFT) redDotData.CHAPTER_LEFT_GIFT = raised;
            if (info._subType == REDDOT_SUB_TYPE::CHAPTER_RIGHT_GIFT) redDotData.CHAPTER_RIGHT_GIFT = raised;
            break;
    }
}

bool CommonData::LevelGiftRedDotCheck() const {
    return std::ranges::any_of(AllRows<LevelResultTable>(), [&](const auto& gift) { return CanTakeGift(gift); });
}

bool CommonData::DirectionGiftCheck(eSelectDirType dir) const {
    return std::ranges::any_of(AllRows<LRRewardTable>(),
                               [&](const auto& gift) { return gift.m_nLRType == dir && CanTakeGift(gift); });
}

// The total ability level picks the price row. Without a row there is no dot; gold equal to the
// price is enough, so 500 gold against a price of 500 raises it.
bool CommonData::AbilityRedDotCheck() const {
    const AbilityPriceTable* next = JTableHelper::GetAbilityPriceTable(AbilityPriceId(gameUserInfo->ABILITY_LEVEL));
    return next && gameUserInfo->USER_GOLD >= next->m_nPrice;
}

}  // namespace VOzizevode
