#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Script/tables/rows/Column.h"

namespace Bake {

/// Builds the text of one table file, row by row.
class TableXml {
public:
    explicit TableXml(std::string_view fileName);

    void AddRow(const std::vector<VOzizevode::Column>& columns);
    std::string Text() const;

private:
    void AddValue(const VOzizevode::Column& column, std::size_t slot);

    std::string m_text;
};

}  // namespace Bake
