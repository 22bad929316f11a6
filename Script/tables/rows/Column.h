#pragma once

#include <span>
#include <type_traits>
#include <variant>

#include "Script/tables/rows/EnumNames.h"
#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One column of one row: its name in the file, the field that holds it and what its values mean.
/// It points into the row and must not outlive it.
class Column {
public:
    static constexpr std::size_t kMaxTextLength = 1024;
    static constexpr std::size_t kMaxShortTextLength = 100;

    enum class Kind { Int, Float, Text };

    /// An int column held as an enumeration.
    struct EnumField {
        void* address;
        int Get() const;
        void Set(int value) const;
    };
    using Field = std::variant<int*, EnumField, float*, std::string*, std::span<int>, std::span<float>,
                               std::span<std::optional<std::string>>>;

    template <class T>
    Column(const char* columnName, T& value) : name(columnName) {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == sizeof(int));
            field = EnumField{&value};
            m_names[0] = NamesOf<T>();
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            field = &value;
        } else {
            field = std::span<typename T::value_type>(value);
        }
    }

    /// Limits a text to kMaxShortTextLength.
    Column&& Short() &&;
    /// Says that the values are ids of that table; given several times, of any of those tables.
    Column&& LinksTo(std::string_view table) &&;
    template <class Enum>
    Column&& AlsoNamedBy() && {
        m_names[1] = NamesOf<Enum>();
        return std::move(*this);
    }

    Kind ValueKind() const;
    bool IsArray() const;
    /// The number of slots: 1 unless the column is an array.
    std::size_t Size() const;
    /// The value in a slot of an int or float column.
    double Number(std::size_t slot) const;
    /// The value in a slot of a text column, "" for none.
    std::string_view Text(std::size_t slot) const;

    std::span<const std::string_view> Links() const { return {m_links.data(), m_linkCount}; }
    /// The value of the column's enumeration that has this name.
    std::optional<int> ValueNamed(std::string_view valueName) const;

    const char* name;
    Field field;
    std::size_t maxLength = kMaxTextLength;  ///< In 16-bit units.

private:
    std::array<std::string_view, 4> m_links;
    std::size_t m_linkCount = 0;
    std::array<std::span<const EnumName>, 2> m_names;
};

/// The length of a UTF-8 text in 16-bit units, which is how the limits of columns count.
std::size_t Utf16Length(std::string_view text);

}  // namespace VOzizevode
