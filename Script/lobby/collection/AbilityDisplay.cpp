/*
 * Selects the account's abilities, and derives level, bonus text and background for showing them.
 */
#include "Script/lobby/collection/AbilityDisplay.h"

#include <algorithm>

#include "Script/player/CommonData.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kCriticalChanceSlot = 7;
constexpr int kCriticalDamageSlot = 8;
constexpr float kPercentOfRate = 0.01F;
constexpr int kSlotsInARow = 3;

}  // namespace

std::vector<const CharacterGrowTable*> AccountAbilities() {
    std::vector<const CharacterGrowTable*> abilities;
    for (const auto& ability : AllRows<CharacterGrowTable>()) {
        // The position among the matching rows becomes the page slot, so reordering the table also
        // moves the percentages and backgrounds.
        if (ability.m_nUseType == 0) abilities.push_back(&ability);
    }
    return abilities;
}

int AbilityLevel(int abilityId) {
    const auto& owned = CommonData::Instance().gameUserInfo->dicAbility;
    const auto found = owned.find(abilityId);
    return found == owned.end() ? 0 : found->second;
}

std::string BonusText(const CharacterGrowTable& ability, int slot) {
    // Level 1 reads index 0. The ability must be owned, since level 0 gives an index that at()
    // rejects by throwing.
    const float value = ability.m_fLevelValue.at(AbilityLevel(ability.m_nindex) - 1);
    const bool isPercentage = slot == kCriticalChanceSlot || slot == kCriticalDamageSlot;
    // A value of 150 reads "+ 1.50%" in slot 7, while 12 reads "+ 12" in slot 0.
    return isPercentage ? fmt::format("+ {:.2f}%", value * kPercentOfRate) : fmt::format("+ {:g}", value);
}

std::string_view AbilityBackground(int slot) {
    constexpr std::array kByRow{"Green_back_img", "Blue_back_img", "Brown_back_img"};
    // Slots 0 to 2 take the first sprite and 3 to 5 the second. Slot 9 would be row 3, and is held
    // at the last sprite.
    return kByRow.at(std::min<int>(slot / kSlotsInARow, kByRow.size() - 1));
}

}  // namespace VOzizevode
