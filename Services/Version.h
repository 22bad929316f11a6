#pragma once

#include <string_view>

namespace Services {

/// The application's version: "1.0".
std::string_view ApplicationVersion();

}  // namespace Services
