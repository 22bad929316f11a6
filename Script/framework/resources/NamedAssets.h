// The effects, masks and drops that the code names itself. All others are named by rows. The content check walks these.
#pragma once

#include <array>
#include <string_view>

namespace VOzizevode {

/// Under "Prefabs/Effect/".
namespace Fx {

inline constexpr std::string_view kHit = "FX_HitSQ";
inline constexpr std::string_view kSummon = "FX_Recall";          ///< On a summoned Varur, with its +z turned upwards.
inline constexpr std::string_view kSummonSign = "FX_Recallsign";  ///< Under a summoner, and under a spawning monster.
inline constexpr std::string_view kBomberBlast = "FX_2_Bom";
inline constexpr std::string_view kBreathHit = "FX_2_BlastFire_Hit";  ///< Stays on the target while a breath lasts.

inline constexpr std::array kOneShots{kHit, kSummon, kSummonSign, kBomberBlast};

}  // namespace Fx

/// Under "Prefabs/Animation/Mask/".
inline constexpr std::string_view kBlitzMask = "FX_RedRange_Fire";

/// Under "Prefabs/Object/", by VARUR_GRADE.
inline constexpr auto kScrollDrops = std::to_array<std::string_view>(
    {"Varur_Scroll_Common", "Varur_Scroll_Rare", "Varur_Scroll_Epic", "Varur_Scroll_Legend"});

}  // namespace VOzizevode
