#include "Script/player/UserInfo.h"

namespace VOzizevode {
namespace {

bool IsSlot(int deckIndex, int slotIndex) {
    return deckIndex >= 0 && deckIndex < UserInfo::kDeckCount && slotIndex >= 0 && slotIndex < UserInfo::kDeckSize;
}

}  // namespace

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
