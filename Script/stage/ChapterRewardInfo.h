// What a run has won so far. It reaches the profile only when the run is settled.
#pragma once

#include <array>
#include <vector>

#include "Script/tables/TableIds.h"

namespace VOzizevode {

struct ChapterRewardInfo {
    std::vector<int> listCurIngameGetVarurIds;  ///< One entry for each card.
    int curIngameExp = 0;                       ///< Raises the run's level, and is paid as account experience.
    int curIngameGetStamina = 0;
    int curIngameGetGold = 0;
    int curIngameGetRuby = 0;
    int curIngameGetKeyGold = 0;
    int curIngameGetKeyPlatinum = 0;
    int curIngameGetKeyResurrection = 0;
    std::array<int, kVarurGradeCount> curIngameGetPiece{};

    void Clear() { *this = {}; }
    /// Card goods cannot be won in a run, and add nothing.
    void Add(WealthType type, int amount);
    /// The goods with an amount above 0, in the order in which the result shows them.
    std::vector<std::pair<WealthType, int>> Goods() const;
};

}  // namespace VOzizevode
