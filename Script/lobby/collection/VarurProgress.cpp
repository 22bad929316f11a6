/*
 * Turns a Varur's cards and the table row of its level into the numbers, sprite names and text of
 * a gauge, whose red look goes with CanUpgrade().
 */
#include "Script/lobby/collection/VarurProgress.h"

#include <fmt/core.h>

#include "Script/player/UnitData.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {

std::optional<VarurProgress> VarurProgress::Of(const UnitData& varur) {
    const UnitLevelUpTable* level = JTableHelper::GetUnitLevel(varur.unitId, varur.level);
    if (!level) return std::nullopt;
    // At the top level `isMax` wins over the cards: with 12 of 10, Counter() still reads "12/10"
    // but the sprites stay yellow.
    return VarurProgress{varur.cardCount, level->m_nNeedCardValue, level->m_nNeedCoinValue,
                         varur.level >= kMaxVarurLevel};
}

std::string VarurProgress::Counter() const {
    return fmt::format("{}/{}", cards, neededCards);
}

std::string_view VarurProgress::BarSprite() const {
    return CanUpgrade() ? "Varur_inventory_red_img" : "Varur_inventory_yellow_img";
}

std::string_view VarurProgress::ArrowSprite() const {
    return CanUpgrade() ? "Varur_inventory_red_arrow" : "Varur_inventory_yellow_arrow";
}

std::string LevelText(int level) {
    return fmt::format("LEVEL {}", level);
}

}  // namespace VOzizevode
