/*
 * Parses table numbers in two steps. MakePlain rewrites the text into the syntax of
 * std::from_chars: TakeSign strips the sign, grouping commas are removed and a minus goes in front
 * if needed. ParsePlain then converts it and refuses leftover characters. ParseTableInt adds
 * checks for fractions and range, ParseTableFloat a rule for tiny values.
 */
#include "Script/tables/file/TableNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace VOzizevode {
namespace {

/// A number in the plain syntax of from_chars.
struct PlainNumber {
    std::string text;
    bool hasFraction = false;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Strips the parentheses or the sign, and says whether they made the number negative.
bool TakeSign(std::string_view& text) {
    const auto isSign = [](char c) { return c == '-' || c == '+'; };
    if (text.size() < 2) return false;
    bool negative = false;
    // Only one sign is taken: (5) and 5- both give -5, while -(5) keeps its parentheses and is
    // refused by MakePlain.
    if (text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    } else if (isSign(text.front())) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (isSign(text.back())) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    text = TrimTableText(text);
    return negative;
}

std::optional<PlainNumber> MakePlain(std::string_view text) {
    text = TrimTableText(text);
    PlainNumber number;
    if (TakeSign(text)) number.text = "-";
    // from_chars would accept inf and nan, and would read the rest of +-5 as -5; asking for a
    // digit or a point keeps these out.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

    const std::size_t wholeEnd = std::min(text.find_first_not_of("0123456789,"), text.size());
    std::ranges::remove_copy(text.substr(0, wholeEnd), std::back_inserter(number.text), ',');
    const std::string_view rest = text.substr(wholeEnd);
    number.text += rest;
    // For 1,234.50 the rest is .50, which counts as a fraction; for 12.00 it has no digit but
    // zero, so the number is whole. Exponent digits are left out of the search.
    number.hasFraction = rest.substr(0, rest.find_first_of("eE")).find_first_of("123456789") != std::string_view::npos;
    return number;
}

template <class Number>
std::optional<Number> ParsePlain(std::string_view text) {
    Number value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseTableInt(std::string_view text) {
    if (const std::optional<int> digitsOnly = ParsePlain<int>(text)) return digitsOnly;

    const std::optional<PlainNumber> number = MakePlain(text);
    // Judging the fraction by its text catches 1.00000000000000000001, which a double would round
    // to 1.
    if (!number || number->hasFraction) return std::nullopt;
    const std::optional<double> value = ParsePlain<double>(number->text);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const int whole = static_cast<int>(*value);
    // A negative exponent can still leave a fraction: 125e-1 is 12.5 and is refused, while 120e-1
    // is 12 and passes.
    return whole == *value ? std::optional(whole) : std::nullopt;
}

std::optional<float> ParseTableFloat(std::string_view text) {
    const std::optional<PlainNumber> number = MakePlain(text);
    if (!number) return std::nullopt;
    if (const std::optional<float> value = ParsePlain<float>(number->text)) return value;

    // from_chars gives the same error for values too large and too small for a float. The wider
    // double tells them apart: 1e-60 becomes 0, 1e60 gives nothing.
    const std::optional<double> wide = ParsePlain<double>(number->text);
    const bool tooSmallToTell = wide && *wide > -1 && *wide < 1;
    return tooSmallToTell ? std::optional(0.0F) : std::nullopt;
}

std::string_view TrimTableText(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace VOzizevode
