#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The colour that a mark gives to a character, as 0xRRGGBBAA; none outside any mark.
using MarkColor = std::optional<std::uint32_t>;

/// A text with its colour marks taken out: one colour for each character.
struct MarkedText {
    std::u32string characters;
    std::vector<MarkColor> colors;
};

/// Decodes UTF-8 and reads the marks `[RRGGBB]`, `[RRGGBBAA]` and `[-]`, which nest. Any other bracket is plain text.
/// Invalid bytes become U+FFFD, a tab becomes a space, and control characters other than the line feed are dropped.
MarkedText ParseMarkup(std::string_view utf8);

}  // namespace Engine
