#include "Script/player/Gacha.h"

#include <algorithm>
#include <optional>
#include <span>

#include "Engine/core/Random.h"
#include "Script/tables/rows/DropTables.h"

namespace VOzizevode {
namespace {

std::vector<GachaData> GroupsOf(const DropTable& drop) {
    std::vector<GachaData> groups;
    int sum = 0;
    const auto add = [&](int type, std::span<const int> ids, std::span<const int> rates) {
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            if (ids[slot] == 0) continue;
            sum += rates[slot];
            groups.push_back({.GroupIdx = ids[slot], .Type = type, .Rate = sum});
        }
    };
    add(GachaData::kUnitGroup, drop.m_nUnitGroupIdx, drop.m_nUnitGroupRate);
    add(GachaData::kGoodsGroup, drop.m_nWealthGroupIdx, drop.m_nWealthGroupRate);
    return groups;
}

/// One of the slots before the first empty one.
std::optional<int> PickSlot(std::span<const int> ids) {
    const auto count = static_cast<int>(std::ranges::find(ids, 0) - ids.begin());
    if (count == 0) return std::nullopt;
    return Engine::Random().Range(0, count);
}

std::optional<GachaData> DrawFromGroup(GachaData result) {
    if (result.IsVarur()) {
        const auto* group = JTableHelper::GetUnitDropGroupTable(result.GroupIdx);
        const std::optional<int> slot = group ? PickSlot(group->m_nUnitIdx) : std::nullopt;
        if (!slot) return std::nullopt;
        result.SelectIdx = group->m_nUnitIdx[*slot];
        result.Count = 1;
    } else {
        const auto* group = JTableHelper::GetWealthDropGroupTable(result.GroupIdx);
        const std::optional<int> slot = group ? PickSlot(group->m_nWealthIdx) : std::nullopt;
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

    const std::vector<GachaData> groups = GroupsOf(*drop);
    std::vector<GachaData> results;
    for (int draw = 0; draw < cnt; ++draw) {
        const int roll = Engine::Random().Range(0, kRateScale);
        const auto group = std::ranges::find_if(groups, [&](const GachaData& entry) { return entry.Rate >= roll; });
        if (group == groups.end()) continue;
        if (const std::optional<GachaData> result = DrawFromGroup(*group)) results.push_back(*result);
    }
    return results;
}

}  // namespace VOzizevode
