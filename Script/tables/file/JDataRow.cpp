/*
 * Converts column texts to numbers and copies columns into the fields of row objects. The readers
 * get trimmed texts from BaseData and convert them with the parsers of TableNumber.h. Read picks
 * the reader that matches the kind of field a Column points to.
 */
#include "Script/tables/file/JDataRow.h"

#include <fmt/core.h>

#include "Script/tables/file/TableError.h"
#include "Script/tables/file/TableNumber.h"

namespace VOzizevode {
namespace {

int ToIntValue(const std::string& text, const char* name) {
    // The parser refuses an empty text, so it is handled first.
    if (text.empty()) return 0;
    if (const std::optional<int> value = ParseTableInt(text)) return *value;
    throw TableError(fmt::format("column {} is not a whole number of 32 bits", name));
}

float ToFloatValue(const std::string& text, const char* name) {
    if (text.empty()) return 0;
    if (const std::optional<float> value = ParseTableFloat(text)) return *value;
    throw TableError(fmt::format("column {} is not a number", name));
}

}  // namespace

void JDataRow::GetData(int& value, const char* name) const {
    value = ToIntValue(_GetData(name), name);
}

void JDataRow::GetData(float& value, const char* name) const {
    value = ToFloatValue(_GetData(name), name);
}

void JDataRow::GetArrayData(std::span<int> values, const char* name) const {
    // Equal lower and upper bounds make items as long as values, which keeps items[slot] in range.
    // If an item fails to convert, the slots before it have already been overwritten.
    const std::vector<std::string> items = _GetArrayData(values.size(), values.size(), name);
    for (std::size_t slot = 0; slot < values.size(); ++slot) values[slot] = ToIntValue(items[slot], name);
}

void JDataRow::GetArrayData(std::span<float> values, const char* name) const {
    const std::vector<std::string> items = _GetArrayData(values.size(), values.size(), name);
    for (std::size_t slot = 0; slot < values.size(); ++slot) values[slot] = ToFloatValue(items[slot], name);
}

void JDataRow::Read(const Column& column) const {
    const auto read = [&]<class Field>(Field field) {
        if constexpr (std::is_same_v<Field, Column::EnumField>) {
            field.Set(ToIntValue(_GetData(column.name), column.name));
        } else if constexpr (std::is_same_v<Field, std::string*>) {
            // This case must stand before the general pointer case: a std::string* is a pointer
            // too, but GetData has no overload for strings.
            GetStringData(*field, column.maxLength, column.name);
        } else if constexpr (std::is_same_v<Field, std::span<std::optional<std::string>>>) {
            GetArrayStringData(field, column.maxLength, column.name);
        } else if constexpr (std::is_pointer_v<Field>) {
            GetData(*field, column.name);
        } else {
            GetArrayData(field, column.name);
        }
    };
    std::visit(read, column.field);
}

}  // namespace VOzizevode
