#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Bake {

/// The texts of a gettext file whose message ids are text ids. An entry with an empty text is left out.
/// Throws SourceError.
std::map<int, std::string> ReadPoFile(std::string_view fileName, std::string_view text);

}  // namespace Bake
