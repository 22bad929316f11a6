// How the account's abilities are shown, on their page and in the result of an upgrade.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VOzizevode {

struct CharacterGrowTable;

inline constexpr int kAbilitySlotCount = 12;

/// The abilities that the lobby sells, by page slot.
std::vector<const CharacterGrowTable*> AccountAbilities();

/// 0 for one that is not owned.
int AbilityLevel(int abilityId);

/// What an owned ability gives at its level: "+ 12", or "+ 1.50%" in the slots that hold percentages.
std::string BonusText(const CharacterGrowTable& ability, int slot);

/// The sprite behind an owned ability.
std::string_view AbilityBackground(int slot);

}  // namespace VOzizevode
