/*
 * Cuts a script line into arguments from the left. The rest of the line is kept trimmed and
 * without its comment, so it is empty exactly when no argument is left. It is a view, so the line
 * must outlive the Arguments.
 */
#include "Tools/drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace Drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    // Text of nothing but spaces has no first character to cut from, and substr would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In "tap btn#2 # go" only the second "#" starts a word, so "btn#2" stays whole.
        const bool startsWord = i == 0 || kSpaces.find(line[i - 1]) != std::string_view::npos;
        if (line[i] == '#' && startsWord) return line.substr(0, i);
    }
    return line;
}

std::optional<double> ToNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that does not fit, so the check of the end turns
    // down "3x". It also reads "inf" and "nan", which isfinite turns down.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : m_rest(Trimmed(WithoutComment(line))) {}

// Looks at the next word without taking it; at the end of the line the word is empty, which is no
// number.
bool Arguments::NextIsNumber() const {
    return ToNumber(m_rest.substr(0, m_rest.find_first_of(kSpaces))).has_value();
}

std::string Arguments::Word() {
    if (Empty()) throw Failure("an argument is missing");
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(kSpaces));
    m_rest = Trimmed(m_rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = ToNumber(word);
    if (!number) throw Failure('"' + word + "\" is not a number");
    return *number;
}

std::string Arguments::Rest() {
    if (Empty()) throw Failure("an argument is missing");
    return std::string(std::exchange(m_rest, {}));
}

}  // namespace Drive
