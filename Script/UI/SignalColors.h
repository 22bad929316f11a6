// The pure colours with which code marks a widget: a critical hit, a warning, something new, a shield.
#pragma once

#include "Engine/core/Math.h"

namespace VOzizevode {

inline constexpr Engine::Color kSignalRed{1, 0, 0, 1};
inline constexpr Engine::Color kSignalGreen{0, 1, 0, 1};
inline constexpr Engine::Color kSignalBlue{0, 0, 1, 1};

}  // namespace VOzizevode
