// The orders in which the collection can be listed.
#pragma once

#include <span>

namespace VOzizevode {

struct UI_VarurListInfo;

enum class VARUR_SORT_TYPE { GRADE, LEVEL, MANA };
inline constexpr int kVarurSortTypeCount = 3;

/// Highest first by what `type` names, then by the others in the order grade, level, mana; last by unit id.
void SortVarur(std::span<UI_VarurListInfo> entries, VARUR_SORT_TYPE type);

}  // namespace VOzizevode
