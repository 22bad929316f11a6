// What all row classes have in common.
//
// A row class is a plain aggregate with a `kTable`, one field for each column, the id `m_nindex` first, and
// `Columns()`, which lists the fields by their names in the file. That list is the table's one schema: the loader, the
// baker and the content check all work from it. A field's initial value is what a sheet's empty cell stands for.
// In a column that holds the id of another row, 0 means none.
//
// Nothing in this folder uses the engine, so that the baker can link it.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

class Column;

/// Whether a sheet may leave the numbering of its rows to the baker. Ids that saves or formulas rely on are fixed.
enum class Ids { Fixed, Free };

struct TableInfo {
    static constexpr int kIdsPerBand = 1'000'000;

    std::string_view name;
    int band = 0;  ///< The first three of the nine digits of every id.
    Ids ids = Ids::Free;
};

/// A column of up to N strings. The slots after the file's last item hold none, which is not the same as "".
template <std::size_t N>
using Texts = std::array<std::optional<std::string>, N>;

template <class T>
concept IContainer = requires(T row) {
    { T::kTable } -> std::convertible_to<TableInfo>;
    { row.m_nindex } -> std::convertible_to<int>;
    row.Columns();
};

/// The key under which a row is filed.
int getidx(const IContainer auto& row) {
    return row.m_nindex;
}

}  // namespace VOzizevode
