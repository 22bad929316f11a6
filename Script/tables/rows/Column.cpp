/*
 * Gives access to one field of a row without knowing its type, by branching on the alternative
 * that the constructor stored in `field`. ValueKind() tells whether Number() or Text() applies;
 * the wrong one throws std::bad_variant_access. For arrays the slot must be below Size(), as
 * nothing checks it; for single values it is ignored.
 */
#include "Script/tables/rows/Column.h"

#include <cstring>

namespace VOzizevode {

using TextSlots = std::span<std::optional<std::string>>;

int Column::EnumField::Get() const {
    int value = 0;
    // Copies the bytes because reading the enumeration through an int pointer would break the
    // aliasing rules; the constructor's static_assert makes the sizes match.
    std::memcpy(&value, address, sizeof value);
    return value;
}

void Column::EnumField::Set(int value) const {
    std::memcpy(address, &value, sizeof value);
}

Column&& Column::Short() && {
    maxLength = kMaxShortTextLength;
    return std::move(*this);
}

Column&& Column::LinksTo(std::string_view table) && {
    m_links.at(m_linkCount++) = table;
    return std::move(*this);
}

Column::Kind Column::ValueKind() const {
    if (std::holds_alternative<float*>(field) || std::holds_alternative<std::span<float>>(field)) return Kind::Float;
    if (std::holds_alternative<std::string*>(field) || std::holds_alternative<TextSlots>(field)) return Kind::Text;
    // Enumerations count as ints too, single or not by way of EnumField or a plain int.
    return Kind::Int;
}

bool Column::IsArray() const {
    return std::visit(
        [](const auto& value) {
            // Only the spans have size(). For pointers and EnumField this yields false instead of
            // failing to compile, because the lambda is generic.
            return requires {
                value.size();
            };
        },
        field);
}

std::size_t Column::Size() const {
    if (const auto* ints = std::get_if<std::span<int>>(&field)) return ints->size();
    if (const auto* floats = std::get_if<std::span<float>>(&field)) return floats->size();
    if (const auto* texts = std::get_if<TextSlots>(&field)) return texts->size();
    return 1;
}

double Column::Number(std::size_t slot) const {
    if (const auto* value = std::get_if<int*>(&field)) return **value;
    if (const auto* value = std::get_if<float*>(&field)) return **value;
    if (const auto* value = std::get_if<EnumField>(&field)) return value->Get();
    if (const auto* ints = std::get_if<std::span<int>>(&field)) return (*ints)[slot];
    return std::get<std::span<float>>(field)[slot];
}

std::string_view Column::Text(std::size_t slot) const {
    if (const auto* text = std::get_if<std::string*>(&field)) return **text;
    const auto& item = std::get<TextSlots>(field)[slot];
    // The view points into the row's own string, so it must not be used after that string changes.
    return item ? std::string_view(*item) : std::string_view();
}

std::optional<int> Column::ValueNamed(std::string_view valueName) const {
    // The column's own enumeration is searched before the one from AlsoNamedBy(), so it wins when
    // both share a name.
    for (const auto names : m_names) {
        for (const EnumName& entry : names) {
            if (entry.name == valueName) return entry.value;
        }
    }
    return std::nullopt;
}

// Counts each character at its lead byte, so the text must be valid UTF-8. The bytes C3 A9 give 1;
// F0 9F 98 80 gives 2, since UTF-16 needs a surrogate pair there.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const unsigned char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        const bool needsSurrogates = byte >= 0xF0;
        if (!continuation) units += needsSurrogates ? 2 : 1;
    }
    return units;
}

}  // namespace VOzizevode
