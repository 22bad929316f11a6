// Filling in the numbered marks of a text: "Buy {0} rubies?".
#pragma once

#include <fmt/core.h>

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace VOzizevode {

/// Replaces {0} to {9} by those values. A mark without a value, and any other brace, stays as it is.
std::string FillMarks(std::string_view pattern, std::span<const std::string> values);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> values{fmt::format("{}", args)...};
    return FillMarks(pattern, values);
}

/// The numbers of the marks that a text holds.
std::set<int> MarksOf(std::string_view pattern);

}  // namespace VOzizevode
