#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VOzizevode {

struct UnitData;

/// How far a Varur is on its way to the next level, and how its gauge looks for that.
struct VarurProgress {
    /// Nothing for a Varur whose level has no row.
    static std::optional<VarurProgress> Of(const UnitData& varur);

    bool CanUpgrade() const { return !isMax && cards >= neededCards; }
    float Share() const { return static_cast<float>(cards) / static_cast<float>(neededCards); }
    /// "3/10".
    std::string Counter() const;
    std::string_view BarSprite() const;
    std::string_view ArrowSprite() const;

    int cards = 0;
    int neededCards = 0;
    int neededGold = 0;
    bool isMax = false;
};

/// How the level of a Varur or an ability is written.
std::string LevelText(int level);

}  // namespace VOzizevode
