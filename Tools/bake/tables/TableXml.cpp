/*
 * Grows one XML document in a string: the constructor writes the head, AddRow appends one row, and
 * Text adds the closing tags to a copy, so more rows may follow a call of Text.
 */
#include "Tools/bake/tables/TableXml.h"

#include <fmt/core.h>

namespace Bake {

using VOzizevode::Column;

TableXml::TableXml(std::string_view fileName)
    : m_text(fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n<file>{}</file>\n<data>\n", fileName)) {}

void TableXml::AddRow(const std::vector<Column>& columns) {
    m_text += "<row>";
    for (const Column& column : columns) {
        m_text += fmt::format("<{}>", column.name);
        for (std::size_t slot = 0; slot < column.Size(); ++slot) {
            // An array column wraps each slot in its own value element, so the slots 2 and 3 stay
            // apart instead of reading as 23.
            if (column.IsArray()) m_text += "<value>";
            AddValue(column, slot);
            if (column.IsArray()) m_text += "</value>";
        }
        m_text += fmt::format("</{}>", column.name);
    }
    m_text += "</row>\n";
}

std::string TableXml::Text() const {
    return m_text + "</data>\n</table>\n";
}

void TableXml::AddValue(const Column& column, std::size_t slot) {
    switch (column.ValueKind()) {
        case Column::Kind::Int: m_text += std::to_string(static_cast<int>(column.Number(slot))); return;
        // Narrowing to float first makes fmt print the shortest digits that give back the same
        // float, such as 0.1.
        case Column::Kind::Float: m_text += fmt::format("{}", static_cast<float>(column.Number(slot))); return;
        case Column::Kind::Text: break;
    }
    // Numbers have returned by now; only text can hold characters that XML would take for markup.
    for (const char c : column.Text(slot)) {
        switch (c) {
            case '&': m_text += "&amp;"; break;
            case '<': m_text += "&lt;"; break;
            case '>': m_text += "&gt;"; break;
            default: m_text += c;
        }
    }
}

}  // namespace Bake
