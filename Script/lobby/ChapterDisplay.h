// What the stage page, the chapter list and the announcement of a new chapter show alike.
#pragma once

#include <string>

#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"
#include "Script/player/ChapterInfo.h"

namespace VOzizevode {

/// "Best stage 3/12".
std::string ProgressText(const ChapterInfo& chapter);

/// The face of a button that leads into the chapter.
inline std::string_view EntryButtonSprite(const ChapterInfo& chapter) {
    return chapter.IsOpen ? "kit_button_lantern" : "kit_button_grey";
}

/// Fills the grid "Monsters" under `root` with the chapter's foes.
void ShowMonsters(const Node& root, const ChapterTable& chapter);

}  // namespace VOzizevode
