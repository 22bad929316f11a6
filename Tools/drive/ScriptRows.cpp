/*
 * Puts rows written in a script into the game's tables, using the reader and filler of the bake
 * tool. The keys and the last id given out are kept between calls, so a later row can refer to an
 * earlier one by its key.
 */
#include "Tools/drive/ScriptRows.h"

#include <cctype>

#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/AllTables.h"
#include "Tools/bake/tables/RowFiller.h"
#include "Tools/bake/tables/SourceText.h"
#include "Tools/drive/Arguments.h"

namespace Drive {

using namespace VOzizevode;

namespace {

/// The row as it is before the cells are filled in.
template <class Row>
Row Draft(int id, const std::string& like) {
    // With `like` the named row is the model; otherwise it is the row that already has this id, so
    // cells that are not given keep their values. A new id starts from an empty row.
    const Row* model = FindRow<Row>(like.empty() ? id : Bake::ToInteger(like));
    if (!model && !like.empty()) throw Failure(fmt::format("{} has no row {}", Row::kTable.name, like));
    Row row = model ? *model : Row{};
    // The model brings its own id along, which must be replaced or the copy would pass for the
    // original.
    row.m_nindex = id;
    return row;
}

}  // namespace

void ScriptRows::Set(std::string_view table, std::string_view line) {
    // The line is read as a sheet under the heading "key", so its first cell needs no name.
    Bake::SheetRow cells = Bake::SheetReader().Read(table, fmt::format("key\n{}", line)).at(0);
    const int id = IdOf(table, cells.Text("key"));
    const std::string like = cells.Text("like");
    // `like` is an instruction and no column, so it must be gone before the filler matches cells
    // to columns.
    cells.cells.erase("like");

    bool isKnown = false;
    // The table's name is known only at run time, so every row type is visited and all but the
    // matching one return at once.
    ForEachTable([&]<class Row>(const Row&) {
        if (Row::kTable.name != table) return;
        isKnown = true;
        Row row = Draft<Row>(id, like);
        Bake::RowFiller(cells, row.Columns(), m_keys).Fill();
        JDataTableMgr::Instance().Register<Row>().Put(std::move(row));
    });
    if (!isKnown) throw Failure(fmt::format("there is no table {}", table));
}

int ScriptRows::IdOf(std::string_view table, const std::string& key) {
    if (key.empty()) throw Failure("the first cell must be an id or a key");
    // A leading digit marks an id. The cast is needed because `isdigit` is undefined for negative
    // chars.
    if (std::isdigit(static_cast<unsigned char>(key.front()))) return Bake::ToInteger(key);
    if (const std::span<const int> known = m_keys.Find(key, {&table, 1}); !known.empty()) return known.front();
    // Remembered so that the same key finds the same id next time and changes that row instead of
    // adding another.
    m_keys.Add(table, key, "the script", ++m_lastId);
    return m_lastId;
}

}  // namespace Drive
