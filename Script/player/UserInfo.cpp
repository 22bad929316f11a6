/*
 * Answers questions about the player's account: progress through a level, where a balance is kept,
 * and which unit sits in a deck slot. Decks and inventory share their unit records, so a change
 * made through one is seen through the other.
 */
#include "Script/player/UserInfo.h"

#include <algorithm>

#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

// The deck arrays are indexed without a check of their own, so both accessors ask here first.
bool IsSlot(int deckIndex, int slotIndex) {
    return deckIndex >= 0 && deckIndex < UserInfo::kDeckCount && slotIndex >= 0 && slotIndex < UserInfo::kDeckSize;
}

}  // namespace

// The table holds running totals. At level 3, with 100 for level 2, 250 for level 3 and 160
// experience, the share is (160 - 100) / (250 - 100) = 0.4.
float UserInfo::LevelShare() const {
    const auto totalAfter = [](int level) {
        const AccountLevelTable* row = JTableHelper::GetAccountLevelTable(AccountLevelId(level));
        return row ? row->m_nNeedAccountExp : 0;
    };
    const int start = totalAfter(USER_LEVEL - 1);
    const int length = totalAfter(USER_LEVEL) - start;
    // Also met when the current level has no row, since its total then counts as 0. The bar shows
    // full and the division by zero is avoided.
    if (length <= 0) return 1;
    return static_cast<float>(std::clamp(USER_EXP - start, 0, length)) / static_cast<float>(length);
}

int* UserInfo::Balance(WealthType type) {
    switch (type) {
        case WealthType::STAMINA: return &USER_STAMINA;
        case WealthType::GOLD: return &USER_GOLD;
        case WealthType::RUBY: return &USER_DIA;
        case WealthType::KEY_GOLD: return &KEY_GOLD;
        case WealthType::KEY_PLATINUM: return &KEY_PLATINUM;
        case WealthType::KEY_RESURRECTION: return &KEY_RESURRECTION;
        case WealthType::PIECE_NORMAL:
        case WealthType::PIECE_RARE:
        case WealthType::PIECE_EPIC:
        // The offset from PIECE_NORMAL is the index, so the four piece types must stay consecutive
        // and in the order of VARUR_GRADE.
        case WealthType::PIECE_LEGEND: return &user_varur_piece[ToInt(type) - ToInt(WealthType::PIECE_NORMAL)];
        default: return nullptr;
    }
}

std::shared_ptr<UnitData> UserInfo::FindVarur(int unitId) const {
    const auto owned = dicInven.find(unitId);
    return owned == dicInven.end() ? nullptr : owned->second;
}

std::shared_ptr<UnitData> UserInfo::GetDeckData(int deckIndex, int slotIndex) const {
    return IsSlot(deckIndex, slotIndex) ? dicDeck[deckIndex][slotIndex] : nullptr;
}

void UserInfo::SetDeckData(int deckIndex, int slotIndex, int id) {
    std::shared_ptr<UnitData> varur = FindVarur(id);
    if (varur && IsSlot(deckIndex, slotIndex)) dicDeck[deckIndex][slotIndex] = std::move(varur);
}

}  // namespace VOzizevode
