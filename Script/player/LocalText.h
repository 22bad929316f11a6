#pragma once

#include <string>

#include "Script/tables/TableIds.h"
#include "Script/tables/TextFormat.h"

namespace VOzizevode {

/// The text of a LocalStringTable or VersionLocalStringTable row in the player's language, or in the device's while
/// none is chosen. Id 0 gives ""; so does an id without a row, with an error line.
std::string LocalText(RowId id);

/// That text with its marks {0}, {1}, ... filled in.
template <class... Args>
std::string LocalText(RowId id, const Args&... args) {
    return FormatText(LocalText(id), args...);
}

}  // namespace VOzizevode
