#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// One row as a sheet gives it: the texts of its cells, with the sheet's defaults filled in.
struct SheetRow {
    using Cells = std::map<std::string, std::string, std::less<>>;

    std::string place;  ///< "file:line"
    /// By column name. Besides the table's columns there may be "key" and parameters, whose names start with '$'.
    Cells cells;
    /// When set, the row stands for one row under each key of this table.
    std::string forKeysOf;

    /// The text of a cell with its {key} and {$name} marks filled in; empty when the row has no such cell.
    std::string Text(std::string_view name, int depth = 0) const;
    /// The name of the cell that "$name" stands for: the parameter if the row has it, else the column.
    std::string_view CellOf(std::string_view variable) const;
};

/// Reads the syntax of sheets (docs/content.md) and knows nothing of tables. It remembers the header and the directives
/// in force, so a copy that has read one file reads the next as its continuation.
class SheetReader {
public:
    /// Throws SourceError.
    std::vector<SheetRow> Read(std::string_view fileName, std::string_view text);

private:
    struct Loop {
        std::string variable;
        int first = 0;
        int last = 0;
    };

    void ReadDirective(std::string_view line);
    void ReadEach(std::string_view argument);
    void ReadLine(std::string_view line, const std::string& place, std::vector<SheetRow>& rows);
    SheetRow::Cells NameCells(const std::vector<std::string_view>& cells) const;

    std::vector<std::string> m_header;
    SheetRow::Cells m_defaults;
    std::optional<Loop> m_loop;
    std::string m_forKeysOf;
};

}  // namespace Bake
