// What the stage page, the chapter list and the announcement of a new chapter show alike.
#pragma once

#include <string>

#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"
#include "Script/player/ChapterInfo.h"

namespace VOzizevode {

/// "Best stage 3/12".
std::string ProgressText(const ChapterInfo& chapter);

/// Fills the frames "Monster0" to "Monster2" under `root`, and centres those in use.
void ShowMonsters(const Node& root, const ChapterTable& chapter);

}  // namespace VOzizevode
