/*
 * Bakes sheets and translations, held in memory as texts, into named XML texts. BakeTables() reads
 * the sheets, repeats rows for the keys of other tables, numbers the rows and collects their keys,
 * and only then fills and writes them. The keys of all tables must be complete before WriteTable()
 * works out cells, since a cell may name a row of a table that comes later. Until then a row is
 * just a SheetRow; withBlankRow supplies the typed object for the moment in which values are
 * needed.
 */
#include "Tools/bake/tables/TableBaker.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "Script/tables/TableIds.h"
#include "Script/tables/rows/AllTables.h"
#include "Tools/bake/tables/PoFile.h"
#include "Tools/bake/tables/RowFiller.h"
#include "Tools/bake/tables/SourceText.h"
#include "Tools/bake/tables/TableXml.h"

namespace Bake {
namespace {

using namespace VOzizevode;
using Path = std::filesystem::path;
using ColumnsUser = std::function<void(const std::vector<Column>&)>;

/// Rows without an index are numbered from here, within their band.
constexpr int kFirstAutomaticId = 500'000;

struct Sheet {
    std::string part;  ///< Of "Table.Part.csv"; empty for the table's own sheet.
    std::vector<SheetRow> rows;
};

struct Table {
    TableInfo info;
    // Makes a fresh row object and lends out its columns, which refer to its fields and so must
    // not be kept after the call.
    std::function<void(const ColumnsUser&)> withBlankRow;
    std::vector<Sheet> sheets;
};

using Tables = std::map<std::string, Table, std::less<>>;

Tables SheetTables() {
    Tables tables;
    ForEachTable([&]<class Row>(Row) {
        // Row types with this member take no sheets: WriteTexts() fills it from the .po files.
        if constexpr (!requires(Row row) { row.m_szGlobalString; }) {
            const auto withBlankRow = [](const ColumnsUser& use) {
                Row row;
                use(row.Columns());
            };
            tables.emplace(Row::kTable.name, Table{Row::kTable, withBlankRow, {}});
        }
    });
    return tables;
}

/// A table's own sheet comes first, and each of its parts, in the order of their names, continues from its end.
void ReadSheets(const TextFiles& sources, Tables& tables) {
    // Sorted by table and then by part, so the empty part, which is the table's own sheet, is read
    // before the others.
    std::map<std::pair<std::string, std::string>, std::string> paths;
    for (const auto& [path, text] : sources) {
        if (Path(path).extension() != ".csv") continue;
        const std::string stem = Path(path).stem();
        // The first dot divides the name: A.B.C.csv gives table A and part B.C.
        const std::size_t dot = stem.find('.');
        const std::string table = stem.substr(0, dot);
        const std::string part = dot == std::string::npos ? "" : stem.substr(dot + 1);
        if (!tables.contains(table)) throw SourceError("{}: there is no table {}", path, table);
        if (!paths.emplace(std::pair(table, part), path).second) throw SourceError("{}: the name is used twice", path);
    }

    std::map<std::string, SheetReader> readers;
    for (const auto& [name, path] : paths) {
        const auto& [table, part] = name;
        // Each part gets a copy of the reader as the table's own sheet left it, so the directives
        // of one part do not reach the next. Without an own sheet, operator[] makes a blank
        // reader.
        SheetReader reader = readers[table];
        tables.at(table).sheets.push_back({part, reader.Read(path, sources.at(path))});
        if (part.empty()) readers[table] = reader;
    }
}

std::vector<std::string> KeysOf(const Tables& tables, const std::string& name) {
    const auto table = tables.find(name);
    if (table == tables.end()) throw SourceError("there is no table {}", name);
    std::vector<std::string> keys;
    for (const Sheet& sheet : table->second.sheets) {
        for (const SheetRow& row : sheet.rows) {
            const std::string key = row.Text("key");
            if (!key.empty() && (keys.empty() || keys.back() != key)) keys.push_back(key);
        }
    }
    return keys;
}

// The new rows are gathered apart, because KeysOf() may read this same sheet while the loop runs.
void RepeatForKeys(const Tables& tables, Sheet& sheet) {
    std::vector<SheetRow> rows;
    for (const SheetRow& row : sheet.rows) {
        if (row.forKeysOf.empty()) {
            rows.push_back(row);
            continue;
        }
        for (const std::string& key : At(row.place, [&] { return KeysOf(tables, row.forKeysOf); })) {
            rows.emplace_back(row).cells["key"] = key;
        }
    }
    sheet.rows = std::move(rows);
}

void NumberRows(Table& table, RowKeys& keys) {
    // One counter serves all sheets of the table, so its parts do not get the same automatic ids.
    // In band 0 they run 500000, 500001 and so on.
    int nextId = table.info.band * TableInfo::kIdsPerBand + kFirstAutomaticId;
    const auto number = [&](SheetRow& row) {
        if (row.Text("index").empty()) {
            if (table.info.ids == Ids::Fixed) throw SourceError("a row of {} needs an index", table.info.name);
            row.cells["index"] = std::to_string(nextId++);
        }
        int id = 0;
        // The keys are still being collected, so the index is worked out with an empty RowKeys.
        // This temporary lives to the end of the statement, which is long enough for Id().
        table.withBlankRow([&](const auto& columns) { id = RowFiller(row, columns, RowKeys()).Id(); });
        if (const std::string key = row.Text("key"); !key.empty()) keys.Add(table.info.name, key, row.place, id);
    };
    for (Sheet& sheet : table.sheets) {
        for (SheetRow& row : sheet.rows) At(row.place, [&] { number(row); });
    }
}

void WriteTable(const Table& table, const RowKeys& keys, TextFiles& baked) {
    const bool fileForEachPart = table.info.name == WorldTable::kTable.name;
    std::map<std::string, TableXml> files;
    const auto fileNamed = [&](std::string_view name) -> TableXml& {
        return files.try_emplace(std::string(name), name).first->second;
    };

    const auto write = [&](const Sheet& sheet, TableXml& xml) {
        for (const SheetRow& row : sheet.rows) {
            table.withBlankRow([&](const auto& columns) {
                // Fill() stores into the row object behind the columns, so AddRow() must come
                // after it and before that object is gone.
                At(row.place, [&] { RowFiller(row, columns, keys).Fill(); });
                xml.AddRow(columns);
            });
        }
    };

    // Made even when the table has no sheets, so that its file is still written.
    fileNamed(table.info.name);
    for (const Sheet& sheet : table.sheets) {
        // With an own sheet and parts A and B, the world table yields a file under its own name,
        // A.xml and B.xml.
        const bool isWorld = fileForEachPart && !sheet.part.empty();
        TableXml& xml = fileNamed(isWorld ? sheet.part : table.info.name);
        // Every world starts with the rows of the table's own sheet.
        if (isWorld && table.sheets.front().part.empty()) write(table.sheets.front(), xml);
        write(sheet, xml);
    }
    for (const auto& [name, xml] : files) {
        // The other tables and the texts share this map, so a world named like one of them would
        // clash with its file.
        if (!baked.emplace(name + ".xml", xml.Text()).second) throw SourceError("a world cannot be named {}", name);
    }
}

using Translations = std::array<std::map<int, std::string>, kLanguageCodes.size()>;

Translations ReadTranslations(const TextFiles& sources) {
    Translations texts;
    for (const auto& [path, text] : sources) {
        if (Path(path).extension() != ".po") continue;
        const auto code = std::ranges::find(kLanguageCodes, Path(path).stem().string());
        if (code == kLanguageCodes.end()) throw SourceError("{}: the game has no such language", path);
        // Stored at the position of the code, which must match ToInt() of the LANGUAGE, as both
        // index this array.
        texts[code - kLanguageCodes.begin()] = ReadPoFile(path, text);
    }
    // WriteTexts() goes through the English ids only, so a text without an English one would be
    // dropped in silence.
    for (std::size_t language = 0; language < texts.size(); ++language) {
        for (const auto& [id, text] : texts[language]) {
            if (texts[ToInt(LANGUAGE::ENGLISH)].contains(id)) continue;
            throw SourceError("{}.po: {} has no English text", kLanguageCodes[language], id);
        }
    }
    return texts;
}

/// A language that lacks a text gets the English one.
void WriteTexts(const Translations& texts, TextFiles& baked) {
    TableXml common(LocalStringTable::kTable.name);
    TableXml version(VersionLocalStringTable::kTable.name);
    for (const auto& [id, english] : texts[ToInt(LANGUAGE::ENGLISH)]) {
        LocalStringTable row{.m_nindex = id};
        for (std::size_t language = 0; language < texts.size(); ++language) {
            const auto text = texts[language].find(id);
            row.m_szGlobalString[language] = text == texts[language].end() ? english : text->second;
        }
        const bool isVersionText = id / TableInfo::kIdsPerBand == VersionLocalStringTable::kTable.band;
        (isVersionText ? version : common).AddRow(row.Columns());
    }
    baked[fmt::format("{}.xml", LocalStringTable::kTable.name)] = common.Text();
    baked[fmt::format("{}.xml", VersionLocalStringTable::kTable.name)] = version.Text();
}

}  // namespace

TextFiles BakeTables(const TextFiles& sources) {
    Tables tables = SheetTables();
    ReadSheets(sources, tables);
    RowKeys keys;
    for (auto& [name, table] : tables) {
        // Repeating comes before numbering, so that each copy is numbered and has its key
        // recorded.
        for (Sheet& sheet : table.sheets) RepeatForKeys(tables, sheet);
        NumberRows(table, keys);
    }

    TextFiles baked;
    WriteTexts(ReadTranslations(sources), baked);
    for (const auto& [name, table] : tables) WriteTable(table, keys, baked);
    return baked;
}

// Bakes the same sources with empty texts. The names of the baked files depend on the source names
// alone, so they match those of a real run, and a source name that fits no table or language
// throws here already.
std::vector<std::string> BakedTableFiles(const std::vector<std::string>& sourceNames) {
    TextFiles emptySources;
    for (const std::string& name : sourceNames) emptySources[name] = "";
    std::vector<std::string> names;
    for (const auto& [name, xml] : BakeTables(emptySources)) names.push_back(name);
    return names;
}

}  // namespace Bake
