// The mana of one team.
#pragma once

namespace VOzizevode {

struct BattleStateInfo {
    static constexpr int kPointsPerMana = 100;
    static constexpr int kMaxMana = 10;  ///< Charging stops here; a battle may start with more.

    int Mana = 1;
    int ManachargePoint = 0;  ///< Points gathered towards the next mana.
    int AutoChargeGauge = 0;  ///< Points that each second brings.
};

}  // namespace VOzizevode
