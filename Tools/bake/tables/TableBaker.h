#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bake {

/// The contents of files, by their names.
using TextFiles = std::map<std::string, std::string>;

/// Turns all sheets (.csv) and language files (.po) into the XML files that the game reads: one for each table, and one
/// for each "WorldTable.<Name>.csv". They are baked together because sheets name each other's rows.
/// Throws SourceError with the file, the line and the column of the first mistake.
TextFiles BakeTables(const TextFiles& sources);

/// The names of the files that sources of these names are baked to.
std::vector<std::string> BakedTableFiles(const std::vector<std::string>& sourceNames);

}  // namespace Bake
