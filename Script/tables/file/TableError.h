#pragma once

#include <stdexcept>

namespace VOzizevode {

/// A row or a column of a table file that cannot be read. By the time it leaves a container's Load, its message names
/// the file, the row and the column.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace VOzizevode
