#pragma once

#include <vector>

#include "Script/tables/rows/Column.h"
#include "Tools/bake/tables/RowKeys.h"
#include "Tools/bake/tables/Sheet.h"

namespace Bake {

/// Works out the cells of one sheet row and stores them in the fields of a row object. Throws SourceError.
class RowFiller {
public:
    using Column = VOzizevode::Column;

    /// `columns` are those of a blank row object; a field without a cell keeps its value.
    RowFiller(const SheetRow& row, const std::vector<Column>& columns, const RowKeys& keys)
        : m_row(row), m_columns(columns), m_keys(keys) {}

    /// The value of the "index" cell, which cannot use keys.
    int Id();
    void Fill();

private:
    const Column* ColumnNamed(std::string_view name) const;
    void FillTexts(const Column& column, const std::string& cell) const;
    void FillNumbers(const Column& column, const std::string& cell);
    std::vector<double> ArrayItems(const Column& column, std::string_view cell);
    double Value(const Column& column, std::string_view formula);
    double ValueOfName(const Column& column, std::string_view name);
    double ValueOfVariable(const Column& column, std::string_view variable);

    const SheetRow& m_row;
    const std::vector<Column>& m_columns;
    const RowKeys& m_keys;
    int m_slot = 0;  ///< $i
    int m_depth = 0;
};

}  // namespace Bake
