// Small helpers shared by the readers of sheets and .po files.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A mistake in a sheet or a .po file.
struct SourceError : std::runtime_error {
    template <class... Args>
    explicit SourceError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`, putting `place` before the message of a SourceError that leaves it.
auto At(std::string_view place, auto&& work) {
    try {
        return work();
    } catch (const SourceError& error) {
        throw SourceError("{}: {}", place, error.what());
    }
}

std::string_view Trim(std::string_view text);

/// The trimmed pieces between separators; one empty piece for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as an int. Throws SourceError.
int ToInteger(std::string_view text);

}  // namespace Bake
