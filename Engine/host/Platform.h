#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/core/Math.h"

namespace Engine {

/// The program cannot start. The text says in one line what is wrong and what to do about it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `requested`, or if that is empty the folder "assets" beside the program's own. Throws when it holds no baked assets.
std::string FindAssetFolder(const std::string& requested = {});

/// The folder `name` in the user's XDG data folder.
std::string UserDataFolder(std::string_view name);

/// Reads "720x1280"; nothing when it is malformed or out of all reason.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

/// Keeps glibc from handing memory back between frames, which makes software GL several times slower at random. Every
/// thread shares the one heap, so that what the threads that load pictures free is not kept aside in heaps of their
/// own.
void KeepHeapWarm();

/// A new, empty folder that is removed with all it holds when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace Engine
