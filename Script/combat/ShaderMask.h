// The tint that a skill or a status effect puts on a unit. Of several the latest shows, and the one before it comes
// back when that one ends. An empty name is no tint.
#pragma once

#include <string>

namespace VOzizevode {

class Unit;

/// `source` is the id of the skill or effect.
void PushShaderMask(Unit& unit, int source, const std::string& maskName);
void PopShaderMask(Unit& unit, int source, const std::string& maskName);

}  // namespace VOzizevode
