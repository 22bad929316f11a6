#pragma once

namespace VOzizevode {

enum class eDamageType { NORAML, CRITICAL, DOT_FIRE };

/// The damage that a defender took from one hit.
struct DamageInfo {
    eDamageType damageType = eDamageType::NORAML;
    float damageValue = 0;
};

}  // namespace VOzizevode
