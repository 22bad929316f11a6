// The names of the layers and tags that the battlefield's templates and code share.
#pragma once

#include <string_view>

namespace VOzizevode::FieldLayer {

inline constexpr std::string_view kMap = "Map";               ///< ground that an actor can be placed on
inline constexpr std::string_view kField = "Field";           ///< ground that ends a projectile
inline constexpr std::string_view kOutLine = "FieldOutLine";  ///< the boundary
inline constexpr std::string_view kObstacle = "Obstacle";     ///< blocks walkers, but not flyers or projectiles
inline constexpr std::string_view kPlayer = "Player";         ///< the avatar
inline constexpr std::string_view kGroundUnit = "GroundUnit";
inline constexpr std::string_view kAirUnit = "AirUnit";

}  // namespace VOzizevode::FieldLayer

namespace VOzizevode::FieldTag {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kProjectile = "InGameObjects";

}  // namespace VOzizevode::FieldTag
