/*
 * Gathers goods and cards through chained calls; the column and draw overloads go through the
 * single adders, so those hold the checks for empty slots.
 */
#include "Script/player/Reward.h"

namespace VOzizevode {

Reward& Reward::AddGoods(RowId goodsId, int amount) {
    // Amounts of the same goods add up: 100 and then 50 leave one entry of 150.
    if (goodsId.value != 0 && amount > 0) goods[static_cast<WealthType>(goodsId.value)] += amount;
    return *this;
}

Reward& Reward::AddGoods(std::span<const int> goodsIds, std::span<const int> amounts, int factor) {
    for (std::size_t slot = 0; slot < goodsIds.size() && slot < amounts.size(); ++slot) {
        AddGoods(goodsIds[slot], amounts[slot] * factor);
    }
    return *this;
}

Reward& Reward::AddVarur(int unitId) {
    if (unitId != 0) varur.push_back(unitId);
    return *this;
}

Reward& Reward::AddDraws(std::span<const GachaData> results) {
    for (const GachaData& result : results) {
        result.IsVarur() ? AddVarur(result.SelectIdx) : AddGoods(result.SelectIdx, result.Count);
    }
    return *this;
}

}  // namespace VOzizevode
