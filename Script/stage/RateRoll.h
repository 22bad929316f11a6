// One roll against a row of rates, which are parts of 10,000. The entries are offered to it in their order, and the
// first whose running sum reaches the roll is chosen. What the rates leave uncovered is the chance of nothing.
#pragma once

#include "Engine/core/Random.h"
#include "Script/framework/Prelude.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

class RateRoll {
public:
    /// Once true, it stays true for the entries after.
    bool Reaches(int rate) {
        m_sum += rate;
        return m_sum >= m_roll;
    }

private:
    int m_roll = Random().Range(1, kRateScale + 1);
    int m_sum = 0;
};

/// One of `choices`, which is not empty, each as likely as the others.
auto PickOne(const auto& choices) {
    return choices[Random().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace VOzizevode
