/*
 * Turns a drop table row into drawn units and goods in two stages: a weighted choice among the
 * groups that the row names, then a pick of one slot inside the chosen group. GachaProcess
 * flattens the row once and uses that list again for each draw, so nothing is used up and one
 * result can come up repeatedly.
 */
#include "Script/player/Gacha.h"

#include <optional>
#include <span>

#include "Script/framework/WeightedDraw.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/DropTables.h"

namespace VOzizevode {
namespace {

/// The groups that a row names, and the weight of each.
struct Groups {
    std::vector<GachaData> entries;
    std::vector<int> weights;
};

// Both vectors grow together, because the index chosen from the weights is used on the entries.
// With rates 30 and 20 the entries carry a Rate of 30 and 50, while the weights stay 30 and 20.
Groups GroupsOf(const DropTable& drop) {
    Groups groups;
    int sum = 0;
    const auto add = [&](int type, std::span<const int> ids, std::span<const int> rates) {
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            // An unused slot is left out together with its rate, so it adds nothing to the running
            // sum.
            if (ids[slot] == 0) continue;
            sum += rates[slot];
            groups.entries.push_back({.GroupIdx = ids[slot], .Type = type, .Rate = sum});
            groups.weights.push_back(rates[slot]);
        }
    };
    add(GachaData::kUnitGroup, drop.m_nUnitGroupIdx, drop.m_nUnitGroupRate);
    add(GachaData::kGoodsGroup, drop.m_nWealthGroupIdx, drop.m_nWealthGroupRate);
    return groups;
}

// Works on its own copy of the group entry and completes it with SelectIdx and Count. A group
// without a row, or one where no slot is picked, gives no result.
std::optional<GachaData> DrawFromGroup(GachaData result) {
    if (result.IsVarur()) {
        const auto* group = JTableHelper::GetUnitDropGroupTable(result.GroupIdx);
        const std::optional<int> slot = group ? PickBeforeFirstEmpty(group->m_nUnitIdx) : std::nullopt;
        if (!slot) return std::nullopt;
        result.SelectIdx = group->m_nUnitIdx[*slot];
        result.Count = 1;
    } else {
        const auto* group = JTableHelper::GetWealthDropGroupTable(result.GroupIdx);
        const std::optional<int> slot = group ? PickBeforeFirstEmpty(group->m_nWealthIdx) : std::nullopt;
        if (!slot) return std::nullopt;
        result.SelectIdx = group->m_nWealthIdx[*slot];
        result.Count = group->m_nWealthValue[*slot];
    }
    return result;
}

}  // namespace

std::vector<GachaData> GachaProcess(int cnt, int dropTbIdx) {
    const DropTable* drop = JTableHelper::GetDropTable(dropTbIdx);
    if (!drop) return {};

    const Groups groups = GroupsOf(*drop);
    std::vector<GachaData> results;
    for (int draw = 0; draw < cnt; ++draw) {
        const std::optional<std::size_t> group = WeightedDraw::Between(0, kRateScale - 1).Choose(groups.weights);
        // The draw is still spent, so the results can be fewer than `cnt` and their index is not
        // the draw's number.
        if (!group) continue;
        if (const std::optional<GachaData> result = DrawFromGroup(groups.entries[*group])) results.push_back(*result);
    }
    return results;
}

}  // namespace VOzizevode
