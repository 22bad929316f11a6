#pragma once

#include <span>
#include <vector>

#include "Engine/core/OrderedMap.h"
#include "Script/player/Gacha.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

/// Goods and Varur cards on their way to the player; CommonData::Grant hands them over:
///
///     profile.Grant(Reward().AddGoods(gift.m_nResultWealthIdx, gift.m_nResultWealthCount, doubled ? 2 : 1));
struct Reward {
    /// An id of 0, or an amount that is not above 0, adds nothing.
    Reward& AddGoods(RowId goodsId, int amount);
    /// Two columns of a row, slot by slot.
    Reward& AddGoods(std::span<const int> goodsIds, std::span<const int> amounts, int factor = 1);
    /// One card.
    Reward& AddVarur(int unitId);
    Reward& AddDraws(std::span<const GachaData> results);

    Engine::OrderedMap<WealthType, int> goods;
    /// A unit id for each card.
    std::vector<int> varur;
};

}  // namespace VOzizevode
