// What the parts of a run tell each other about its stages and waves.
#pragma once

#include <memory>
#include <string>

#include "Script/tables/rows/TableEnums.h"
#include "Script/units/entity/EntityTypes.h"

namespace VOzizevode {

/// One node of the crossroads tree.
struct StageInfo {
    int Id = 0;  ///< WaveGroupTable id.
    eStageEventType stageType{};
    eStageClearType clearType{};
    std::string img_icon;
    /// The stages of the next floor; null on the last.
    std::shared_ptr<StageInfo> leftStageInfo;
    std::shared_ptr<StageInfo> rightStageInfo;
};

/// Where a run stands.
struct StageData {
    int maxStageCount = 0;
    int currentFloor = 0;  ///< From 1.
    /// Its children reach two floors ahead.
    std::shared_ptr<StageInfo> curStageInfo;
};

/// One wave of a stage.
struct WaveInfo {
    int worldId = 0;           ///< The WorldTable row of its monsters.
    int waveSpawnTime = 0;     ///< Seconds into a timed stage.
    int waveWaitTime = 0;      ///< Seconds before the message of the next wave.
    bool isWaveCheck = false;  ///< It counts in the wave number shown.
};

/// A request to place the units of a WorldTable row.
struct SpawnInfo {
    int waveID = 0;
    int worldID = 0;
    eTeamType teamType = eTeamType::NONE;
};

}  // namespace VOzizevode
