/*
 * Keeps a unit's tints ordered by source, so that ending one brings back whichever is then the
 * last.
 */
#include "Script/combat/ShaderMask.h"

#include "Script/units/Unit.h"

namespace VOzizevode {

void PushShaderMask(Unit& unit, int source, const std::string& maskName) {
    if (maskName.empty()) return;
    unit.SetShaderMaskOrder(source, maskName);
    unit.EnableShaderMask(maskName);
}

void PopShaderMask(Unit& unit, int source, const std::string& maskName) {
    if (maskName.empty()) return;
    unit.DisableShaderMask(maskName);
    // Must come before the last name is asked for, or the ended tint could be enabled again.
    unit.RemoveShaderMaskOrder(source);
    unit.EnableShaderMask(unit.GetLastShaderMaskAniName());
}

}  // namespace VOzizevode
