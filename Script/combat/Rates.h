// Arithmetic on shares, which the tables give in parts of 10,000.
#pragma once

namespace VOzizevode {

inline constexpr float kOnePart = 0.0001F;

/// `rate` parts of `value`, in single precision with the rate scaled first. Callers truncate the result, so another
/// order would change damage by one here and there.
constexpr float ShareOf(float value, float rate) {
    return value * (rate * kOnePart);
}

}  // namespace VOzizevode
