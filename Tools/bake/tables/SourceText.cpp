/*
 * Trims and splits text into views of the argument, which must outlive them, and reads whole
 * numbers strictly.
 */
#include "Tools/bake/tables/SourceText.h"

#include <charconv>

namespace Bake {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // There is one piece more than there are separators: a||b keeps its empty middle piece, so
    // positions stay right.
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(Trim(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(Trim(text));
    return pieces;
}

int ToInteger(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Blanks, a leading plus and anything after the digits are refused, as is a number out of
    // int's range.
    if (result.ec != std::errc() || result.ptr != end) throw SourceError("\"{}\" is not a whole number", text);
    return value;
}

}  // namespace Bake
