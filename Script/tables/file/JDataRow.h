#pragma once

#include "Script/tables/file/BaseData.h"
#include "Script/tables/rows/Column.h"

namespace VOzizevode {

/// A view on one row of a table file, with the readers of number columns. An empty text reads as 0.
class JDataRow : public BaseData {
public:
    using BaseData::BaseData;

    void GetData(int& value, const char* name) const;
    void GetData(float& value, const char* name) const;
    /// The column must have exactly as many items as `values` has slots.
    void GetArrayData(std::span<int> values, const char* name) const;
    void GetArrayData(std::span<float> values, const char* name) const;

    /// Copies a column of any kind into its field.
    void Read(const Column& column) const;
};

/// Copies every column of a row of a file into a row object, in the order of its schema. Throws TableError.
void DoField(IContainer auto& object, const JDataRow& row) {
    for (const Column& column : object.Columns()) row.Read(column);
}

}  // namespace VOzizevode
