#pragma once

#include <string_view>

#include "Tools/bake/tables/RowKeys.h"

namespace Drive {

/// Lays a script's own rows over the loaded tables, so that what it checks hangs on neither balance nor luck. The rows
/// last as long as their table stays loaded; the keys that the script gave them last as long as this object.
class ScriptRows {
public:
    /// `line` is a line of a sheet whose first cell is the id of a row or a key of the script's own, and whose other
    /// cells name their columns. What they do not name stays as it was; a new row starts blank, or as a copy of the
    /// row in its cell "like". Throws for a mistake.
    void Set(std::string_view table, std::string_view line);

private:
    int IdOf(std::string_view table, const std::string& key);

    Bake::RowKeys m_keys;
    int m_lastId = 0;  ///< Far below every table's band.
};

}  // namespace Drive
