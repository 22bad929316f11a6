/*
 * Reads a text from front to back, taking a mark or one character off it at each step. A stack
 * holds the colours of the open marks, and its top colours the next character. "a[FF0000]b[-]c"
 * gives "abc" with none, 0xFF0000FF and none.
 */
#include "Engine/text/Markup.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view kEndMark = "[-]";
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

/// Takes a colour mark off the front of the text, if one stands there.
MarkColor TakeColorMark(std::string_view& text) {
    if (!text.starts_with('[')) return std::nullopt;
    std::uint32_t value = 0;
    const char* first = text.data() + 1;
    const char* end = text.data() + text.size();
    // The error code is not needed: without digits the count is 0, and a number too long is still
    // read to its end, so the count refuses both.
    const char* last = std::from_chars(first, end, value, 16).ptr;
    const auto digits = static_cast<std::size_t>(last - first);
    if (last == end || *last != ']' || (digits != kRgbDigits && digits != kRgbaDigits)) return std::nullopt;
    // The text moves on only for a valid mark; otherwise the bracket is still there to be read as
    // a character.
    text.remove_prefix(digits + 2);
    // Six digits get full opacity: FF8000 becomes 0xFF8000FF.
    return digits == kRgbDigits ? value << 8 | 0xFF : value;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t used = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, used, text.size(), character);
    text.remove_prefix(used);
    return character == '\t' ? U' ' : static_cast<char32_t>(character);
}

}  // namespace

MarkedText ParseMarkup(std::string_view utf8) {
    MarkedText result;
    // The bottom entry stands for no mark and is never popped, so a surplus end mark is swallowed
    // without effect.
    std::vector<MarkColor> open{std::nullopt};
    while (!utf8.empty()) {
        if (utf8.starts_with(kEndMark)) {
            utf8.remove_prefix(kEndMark.size());
            if (open.size() > 1) open.pop_back();
        } else if (const MarkColor color = TakeColorMark(utf8)) {
            open.push_back(color);
        } else if (const char32_t character = TakeCharacter(utf8);
                   character == '\n' || u_charType(static_cast<UChar32>(character)) != U_CONTROL_CHAR) {
            // Both lists grow together, so one index serves for a character and its colour.
            result.characters.push_back(character);
            result.colors.push_back(open.back());
        }
    }
    return result;
}

}  // namespace Engine
