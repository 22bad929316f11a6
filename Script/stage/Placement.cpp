/*
 * Turns the parallel columns of a world row into placements, skipping zero ids; the row's Y
 * becomes the third coordinate, with 0 between.
 */
#include "Script/stage/Placement.h"

#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {

std::vector<Placement> PlacementsOf(const WorldTable& world) {
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < world.m_nMonsterID.size(); ++i) {
        if (world.m_nMonsterID[i] != 0)
            placements.push_back({world.m_nMonsterID[i], {world.m_fMPosX[i], 0, world.m_fMPosY[i]}});
    }
    return placements;
}

}  // namespace VOzizevode
