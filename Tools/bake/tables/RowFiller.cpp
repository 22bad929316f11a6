/*
 * Turns the cell texts of one row into values and stores them through the fields of its columns.
 * Fill() hands each cell to FillTexts() or FillNumbers(); numbers go through Value(), which
 * evaluates a formula and looks up its names with ValueOfName(). A $name can lead back to Value()
 * for another cell, with m_depth as the brake on this recursion and m_slot as the current $i.
 * Variables are worked out from cell texts, not from fields already filled, so the order of the
 * cells does not matter.
 */
#include "Tools/bake/tables/RowFiller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tools/bake/tables/Formula.h"
#include "Tools/bake/tables/SourceText.h"

namespace Bake {
namespace {

using Column = VOzizevode::Column;

// Stops cells that refer to each other, such as A = $B and B = $A, before the call stack runs out.
constexpr int kMaxVariableDepth = 32;

void CheckItemCount(const Column& column, std::size_t count) {
    if (count > column.Size()) throw SourceError("{} items, but there is room for {}", count, column.Size());
}

// The slot counts from 0 and matters for arrays only. Value() has already rounded and bounded the
// numbers of Kind::Int columns, as casting a double out of int's range is undefined.
void StoreNumber(const Column& column, std::size_t slot, double value) {
    const Column::Field& field = column.field;
    if (const auto* real = std::get_if<float*>(&field)) {
        **real = static_cast<float>(value);
    } else if (const auto* reals = std::get_if<std::span<float>>(&field)) {
        (*reals)[slot] = static_cast<float>(value);
    } else if (const auto* whole = std::get_if<int*>(&field)) {
        **whole = static_cast<int>(value);
    } else if (const auto* wholes = std::get_if<std::span<int>>(&field)) {
        (*wholes)[slot] = static_cast<int>(value);
    } else {
        std::get<Column::EnumField>(field).Set(static_cast<int>(value));
    }
}

}  // namespace

// Needs an index column and a filled index cell; NumberRows() writes the cell first when it is
// empty.
int RowFiller::Id() {
    return static_cast<int>(Value(*ColumnNamed("index"), m_row.Text("index")));
}

void RowFiller::Fill() {
    for (const auto& entry : m_row.cells) {
        const std::string& name = entry.first;
        if (name == "key" || name.starts_with('$')) continue;
        const Column* column = ColumnNamed(name);
        if (!column) throw SourceError("the table has no column {}", name);
        At(name, [&] {
            const std::string cell = m_row.Text(name);
            // An empty cell, even one that a sheet empties on purpose with "Name=", leaves the
            // field as the blank row has it.
            if (cell.empty()) return;
            column->ValueKind() == Column::Kind::Text ? FillTexts(*column, cell) : FillNumbers(*column, cell);
        });
    }
}

const Column* RowFiller::ColumnNamed(std::string_view name) const {
    const auto column = std::ranges::find(m_columns, name, &Column::name);
    return column == m_columns.end() ? nullptr : &*column;
}

void RowFiller::FillTexts(const Column& column, const std::string& cell) const {
    if (!column.IsArray()) {
        *std::get<std::string*>(column.field) = cell;
        return;
    }
    const std::vector<std::string_view> items = Split(cell, '|');
    CheckItemCount(column, items.size());
    const auto slots = std::get<std::span<std::optional<std::string>>>(column.field);
    // An empty item still sets its slot, to an empty text: a||c fills three slots.
    for (std::size_t slot = 0; slot < items.size(); ++slot) slots[slot].emplace(items[slot]);
}

void RowFiller::FillNumbers(const Column& column, const std::string& cell) {
    const std::vector<double> items = column.IsArray() ? ArrayItems(column, cell) : std::vector{Value(column, cell)};
    CheckItemCount(column, items.size());
    for (std::size_t slot = 0; slot < items.size(); ++slot) StoreNumber(column, slot, items[slot]);
}

std::vector<double> RowFiller::ArrayItems(const Column& column, std::string_view cell) {
    std::vector<double> items;
    if (cell.starts_with('[') && cell.ends_with(']')) {
        // The formula in brackets is worked out once for each slot: [$i * 10] gives 10, 20, 30 in
        // a column of three.
        for (m_slot = 1; items.size() < column.Size(); ++m_slot) {
            items.push_back(Value(column, cell.substr(1, cell.size() - 2)));
        }
        return items;
    }
    for (const std::string_view item : Split(cell, '|')) {
        m_slot = static_cast<int>(items.size()) + 1;
        // A shared key that is a whole item brings in all its ids: with Wolf standing for 101 and
        // 102, Wolf|7 gives 101, 102, 7, and $i is 3 for the last item.
        if (const std::span<const int> ids = m_keys.Find(item, column.Links()); !ids.empty()) {
            items.insert(items.end(), ids.begin(), ids.end());
        } else {
            items.push_back(item.empty() ? 0 : Value(column, item));
        }
    }
    return items;
}

double RowFiller::Value(const Column& column, std::string_view formula) {
    const double value = Evaluate(formula, [&](std::string_view name) { return ValueOfName(column, name); });
    // The game cannot read a number that its column cannot hold.
    const bool fitsFloat = std::abs(value) <= std::numeric_limits<float>::max();
    if (column.ValueKind() == Column::Kind::Float && !fitsFloat) throw SourceError("{} is too large", value);
    if (column.ValueKind() != Column::Kind::Int) return value;

    // A formula's result is rounded, but a fraction that was typed in is a mistake.
    const bool isPlainNumber = formula.find_first_not_of("-.0123456789") == std::string_view::npos;
    if (isPlainNumber && value != std::round(value)) throw SourceError("{} is not a whole number", formula);
    if (std::abs(value) > std::numeric_limits<int>::max()) throw SourceError("{} is too large", value);
    return std::round(value);
}

double RowFiller::ValueOfName(const Column& column, std::string_view name) {
    if (name.starts_with('$')) return ValueOfVariable(column, name);
    // The column's own names come first and hide a row key of the same name.
    if (const std::optional<int> value = column.ValueNamed(name)) return *value;

    const std::span<const int> ids = m_keys.Find(name, column.Links());
    if (ids.size() == 1) return ids.front();
    if (ids.size() > 1) throw SourceError("{0} stands for {1} rows: write {0}.1", name, ids.size());
    if (column.Links().empty()) throw SourceError("unknown name {}", name);
    throw SourceError("{} has no row {}", column.Links().front(), name);
}

double RowFiller::ValueOfVariable(const Column& column, std::string_view variable) {
    if (variable == "$i") return m_slot;

    const std::string_view name = m_row.CellOf(variable);
    const Column* other = ColumnNamed(name);
    if (other && (other->IsArray() || other->ValueKind() == Column::Kind::Text)) {
        throw SourceError("{} is not a single number", variable);
    }
    const std::string formula = m_row.Text(name);
    // Fill() skips an empty cell, so the field still holds the blank row's value.
    if (formula.empty() && other) return other->Number(0);
    if (formula.empty()) throw SourceError("the row has no {}", variable);

    if (++m_depth > kMaxVariableDepth) throw SourceError("{} depends on itself", variable);
    const auto resolve = [&](std::string_view inner) { return ValueOfName(column, inner); };
    // A column's cell follows the rules of its own column, a parameter is taken as it comes: for
    // 5/2 an Int column gives 3, but a parameter gives 2.5.
    const double value = other ? Value(*other, formula) : Evaluate(formula, resolve);
    --m_depth;
    return value;
}

}  // namespace Bake
