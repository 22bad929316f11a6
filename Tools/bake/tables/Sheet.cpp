/*
 * Splits the text of a sheet into rows of named cells. Read() joins continued lines and passes
 * each to ReadDirective(), which changes the defaults, the loop or the key table in force, or to
 * ReadLine(), which takes it as a header or makes rows from it; a directive thus affects only the
 * lines after it. Marks in braces stay in the cells until SheetRow::Text() is called, because what
 * they name may change until then: loop values, keys and indexes are put into rows that are
 * already split.
 */
#include "Tools/bake/tables/Sheet.h"

#include <algorithm>
#include <cctype>

#include "Tools/bake/tables/SourceText.h"

namespace Bake {
namespace {

constexpr int kMaxMarkDepth = 16;

/// Splits at the commas that stand outside quotes and parentheses, up to a '#' that starts a comment.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    std::size_t at = 0;
    int depth = 0;
    bool quoted = false;
    for (; at < line.size(); ++at) {
        // A doubled quote flips this twice, so it does not end the quoted text.
        if (line[at] == '"') quoted = !quoted;
        if (quoted) continue;
        if (line[at] == '#') break;
        if (line[at] == '(') ++depth;
        if (line[at] == ')') --depth;
        if (line[at] == ',' && depth == 0) {
            cells.push_back(Trim(line.substr(start, at - start)));
            start = at + 1;
        }
    }
    if (quoted || depth != 0) throw SourceError("a quote or a parenthesis is not closed");
    cells.push_back(Trim(line.substr(start, at - start)));
    return cells;
}

std::string Unquote(std::string_view cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') return std::string(cell);
    std::string text;
    for (std::size_t at = 1; at + 1 < cell.size(); ++at) {
        text += cell[at];
        if (cell[at] == '"') ++at;  // a quote is written twice
    }
    return text;
}

/// The two sides of "Name=value".
std::optional<std::pair<std::string, std::string>> AsNamedCell(std::string_view cell) {
    const std::size_t equals = cell.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = Trim(cell.substr(0, equals));
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$'; };
    // A quoted text such as "a = b" fails here, because its left side holds a quote, and so stays
    // a cell without a name.
    if (name.empty() || !std::ranges::all_of(name, isNamePart)) return std::nullopt;
    return std::pair(std::string(name), Unquote(Trim(cell.substr(equals + 1))));
}

}  // namespace

// The text put in for a mark has had its own marks filled in by the recursion and is not searched
// again. With $level at 3, Wolf{$level} gives Wolf3.
std::string SheetRow::Text(std::string_view name, int depth) const {
    const auto cell = cells.find(name);
    if (cell == cells.end()) return {};
    if (depth > kMaxMarkDepth) throw SourceError("{} contains itself", name);

    std::string text;
    std::string_view rest = cell->second;
    for (std::size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) throw SourceError("a brace is not closed");
        const std::string_view mark = rest.substr(open + 1, close - open - 1);
        // Text() gives an empty string for a missing cell, so a misspelt mark must be caught here.
        if (!cells.contains(CellOf(mark))) throw SourceError("the row has no {}", mark);
        text.append(rest.substr(0, open)).append(Text(CellOf(mark), depth + 1));
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

std::string_view SheetRow::CellOf(std::string_view variable) const {
    return variable.starts_with('$') && !cells.contains(variable) ? variable.substr(1) : variable;
}

std::vector<SheetRow> SheetReader::Read(std::string_view fileName, std::string_view text) {
    std::vector<SheetRow> rows;
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].empty() || lines[at].starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}", fileName, at + 1);
        // The lines are trimmed, so blanks after a backslash do not matter, and the next line
        // joins without a blank between. The place keeps the number of the first line.
        std::string line(lines[at]);
        while (line.ends_with('\\') && at + 1 < lines.size()) line.replace(line.size() - 1, 1, lines[++at]);
        At(place, [&] { line.starts_with('@') ? ReadDirective(line) : ReadLine(line, place, rows); });
    }
    return rows;
}

void SheetReader::ReadDirective(std::string_view line) {
    const std::string_view word = line.substr(0, line.find(' '));
    const std::vector<std::string_view> arguments = SplitCells(line.substr(word.size()));
    if (word == "@default") {
        for (const std::string_view argument : arguments) {
            const auto cell = AsNamedCell(argument);
            if (!cell) throw SourceError("expected Name=value, not \"{}\"", argument);
            m_defaults[cell->first] = cell->second;
        }
    } else if (word == "@each" || word == "@once") {
        // A loop and a key table exclude each other, and a new @each ends the one before it.
        m_loop.reset();
        m_forKeysOf.clear();
        if (word == "@each") ReadEach(arguments.front());
    } else {
        throw SourceError("unknown directive {}", word);
    }
}

void SheetReader::ReadEach(std::string_view argument) {
    constexpr std::string_view kKeysOf = "key of ";
    if (argument.starts_with(kKeysOf)) {
        m_forKeysOf = Trim(argument.substr(kKeysOf.size()));
        return;
    }
    const auto cell = AsNamedCell(argument);
    // For "$level = 1..3" the dots split the value into 1 and 3. Blanks beside the dots are
    // refused by ToInteger().
    const std::size_t dots = cell ? cell->second.find("..") : std::string::npos;
    if (dots == std::string::npos || !cell->first.starts_with('$')) {
        throw SourceError("expected \"@each $name = 1..10\" or \"@each key of Table\"");
    }
    m_loop = Loop{cell->first, ToInteger(cell->second.substr(0, dots)), ToInteger(cell->second.substr(dots + 2))};
}

void SheetReader::ReadLine(std::string_view line, const std::string& place, std::vector<SheetRow>& rows) {
    const std::vector<std::string_view> cells = SplitCells(line);
    if (cells.front() == "key" || cells.front() == "index") {
        m_header.assign(cells.begin(), cells.end());
        return;
    }

    SheetRow row{place, NameCells(cells), m_forKeysOf};
    // insert() keeps what is there, so the row's own cells win over the defaults.
    row.cells.insert(m_defaults.begin(), m_defaults.end());
    if (!m_loop) {
        rows.push_back(std::move(row));
        return;
    }
    for (int value = m_loop->first; value <= m_loop->last; ++value) {
        // The copies have the same place, by which RowKeys::Add() knows that they may share a key.
        // A range such as 3..1 makes no rows.
        row.cells[m_loop->variable] = std::to_string(value);
        rows.push_back(row);
    }
}

SheetRow::Cells SheetReader::NameCells(const std::vector<std::string_view>& cells) const {
    SheetRow::Cells named;
    // A named cell also uses up its position: in "Hp=3, 5" the 5 goes to the second column of the
    // header.
    for (std::size_t position = 0; position < cells.size(); ++position) {
        // Left out, so that the default applies; "Name=" instead gives an empty cell that hides
        // the default.
        if (cells[position].empty()) continue;
        auto cell = AsNamedCell(cells[position]);
        if (!cell && position >= m_header.size()) {
            throw SourceError("the header has no column for \"{}\"", cells[position]);
        }
        if (!cell) cell.emplace(m_header[position], Unquote(cells[position]));
        if (!named.insert(*cell).second) throw SourceError("{} is given twice", cell->first);
    }
    return named;
}

}  // namespace Bake
