// The number syntax of table files, the same whatever the locale: '.' is the decimal point and ',' groups digits; a
// sign may stand before or after the digits, parentheses mean a negative value, and an exponent is allowed.
#pragma once

#include <optional>
#include <string_view>

namespace VOzizevode {

/// Nothing for text that is no number, has a fraction or lies outside 32 bits.
std::optional<int> ParseTableInt(std::string_view text);
/// Nothing for text that is no number or too large.
std::optional<float> ParseTableFloat(std::string_view text);

/// The text without the white space at its ends.
std::string_view TrimTableText(std::string_view text);

}  // namespace VOzizevode
