// The weighted draw behind boxes, packages and piece exchanges.
#pragma once

#include <vector>

namespace VOzizevode {

/// One result of a draw.
struct GachaData {
    static constexpr int kUnitGroup = 0;
    static constexpr int kGoodsGroup = 1;

    int GroupIdx = 0;  ///< The UnitDropGroupTable or WealthDropGroupTable row that it came from.
    int Type = kUnitGroup;
    int Rate = 0;       ///< The running sum of the weights up to that group.
    int SelectIdx = 0;  ///< A unit id or a goods id.
    int Count = 0;      ///< 1 for a Varur.

    bool IsVarur() const { return Type == kUnitGroup; }
};

/// Draws `cnt` times from a DropTable row. A draw that finds nothing adds no result. Grants nothing: see Reward.
std::vector<GachaData> GachaProcess(int cnt, int dropTbIdx);

}  // namespace VOzizevode
