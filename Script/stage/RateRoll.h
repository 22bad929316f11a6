// One roll against a row of rates, which are parts of 10,000. The entries are offered to it in their order, and the
// first whose running sum reaches the roll is chosen. What the rates leave uncovered is the chance of nothing.
#pragma once

#include "Script/framework/WeightedDraw.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

/// A roll from 1 to 10,000.
class RateRoll : public WeightedDraw {
public:
    RateRoll() : WeightedDraw(Between(1, kRateScale)) {}
};

}  // namespace VOzizevode
