/*
 * Lists the scenes and gives their names for log lines.
 */
#pragma once

#include <array>
#include <string_view>

namespace VOzizevode {

enum class SceneID { NONE, CI, LOADING, INTRO, LOBBY, GAME, SCENE_MAX };

constexpr std::string_view ToString(SceneID id) {
    // Follows the order of the enum: `LOADING` is 2 and reads the third name.
    constexpr std::array kNames{"NONE", "CI", "LOADING", "INTRO", "LOBBY", "GAME", "SCENE_MAX"};
    return kNames.at(static_cast<std::size_t>(id));
}

}  // namespace VOzizevode
