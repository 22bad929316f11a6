#pragma once

#include <string>

namespace VOzizevode {

/// One owned Varur, or a copy of one in the deck of a run.
struct UnitData {
    UnitData() = default;
    UnitData(int id, int unitLevel, int cnt) { SetData(id, unitLevel, cnt); }
    /// A copy of `data`, or an empty record for null.
    explicit UnitData(const UnitData* data) {
        if (data) *this = *data;
    }

    /// Sets the id, the level and the cards, clears the in-run level, and takes the summon cost and cool time from the
    /// level's row if there is one. Does nothing for id 0, a level below 1 or a negative count.
    void SetData(int id, int unitLevel, int cnt);

    int unitId = 0;
    int level = 0;
    int grade = 0;
    int summonCoolTime = 0;  ///< Seconds.
    int summonCost = 0;      ///< Mana.
    std::string iconPath;
    int cardCount = 0;           ///< Cards held toward the next level.
    int InGameUpgradeLevel = 0;  ///< Level-ups within the current run.
};

}  // namespace VOzizevode
