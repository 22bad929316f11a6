/*
 * Gathers what the hosts need from Linux and glibc: folders, heap settings and the reading of a
 * window size. Problems that the user can mend are thrown as `StartupError`.
 */
#include "Engine/host/Platform.h"

#include <malloc.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace Engine {

namespace fs = std::filesystem;

std::string FindAssetFolder(const std::string& requested) {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // A program at /a/bin/game looks in /a/assets.
    const fs::path folder = requested.empty() ? program.parent_path().parent_path() / "assets" : fs::path(requested);
    if (!fs::is_directory(folder / "Prefabs", ignored)) {
        throw StartupError("no assets in " + folder.string() + ": build them with ./play, or name them with --assets");
    }
    return folder;
}

std::string UserDataFolder(std::string_view name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG rules ask, and the folder under HOME is used instead.
    if (data && *data == '/') return fs::path(data) / name;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw StartupError("HOME is not set: name a folder for the save with --data-dir");
    return fs::path(home) / ".local/share" / name;
}

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    constexpr int kSmallest = 90;
    constexpr int kLargest = 8192;
    glm::ivec2 size{0};
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // The error codes need no look, since a number that fails to parse leaves its 0 in place and
    // the range check rejects it: "720x" passes this line with a height of 0 and fails the next.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end) return std::nullopt;
    if (size != glm::clamp(size, kSmallest, kLargest)) return std::nullopt;
    return size;
}

void KeepHeapWarm() {
    constexpr int kMegabyte = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
    mallopt(M_ARENA_MAX, 1);
}

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "varur-XXXXXX") {
    // `mkdtemp` writes the real name over the X's in place, so `m_path` then names the new folder.
    if (!mkdtemp(m_path.data())) throw StartupError("cannot make the folder " + m_path + ": check TMPDIR");
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error code instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace Engine
