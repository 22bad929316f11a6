/*
 * Finds marks by scanning a pattern from left to right; FillMarks and MarksOf share LeadingMark,
 * so they agree on what a mark is.
 */
#include "Script/tables/TextFormat.h"

#include <optional>

namespace VOzizevode {
namespace {

constexpr std::size_t kMarkLength = 3;

/// The number of the mark with which the text starts.
std::optional<std::size_t> LeadingMark(std::string_view text) {
    // A mark has one digit: {12} is none, since its third character is not a brace.
    if (text.size() < kMarkLength || text[0] != '{' || text[2] != '}') return std::nullopt;
    if (text[1] < '0' || text[1] > '9') return std::nullopt;
    return text[1] - '0';
}

}  // namespace

std::string FillMarks(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        if (const auto mark = LeadingMark(pattern); mark && *mark < values.size()) {
            // The value goes straight to the output and is not scanned, so a {1} inside a value
            // stays as written.
            text += values[*mark];
            pattern.remove_prefix(kMarkLength);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::set<int> MarksOf(std::string_view pattern) {
    std::set<int> marks;
    for (; !pattern.empty(); pattern.remove_prefix(1)) {
        if (const auto mark = LeadingMark(pattern)) marks.insert(static_cast<int>(*mark));
    }
    return marks;
}

}  // namespace VOzizevode
