/*
 * Maps lower-cased resource paths to files or in-memory text, and shares what loaders make of
 * them. `AddFolder` and `AddText` fill the index, which the lookups read through `Find`; `List`
 * walks it directly. Index keys include the extension, while cache keys are the path without it
 * plus the loaded type. File contents are read anew on each `ReadText`, so only the results of
 * `Cached` stay in memory.
 */
#include "Engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

#include "Engine/core/System.h"

namespace Engine::Resources {
namespace {

struct Entry {
    // Keeps its original case and has no extension; this is what `List` returns.
    std::string path;
    std::string file;  ///< Empty for a resource in memory.
    std::string content;
};

struct Library {
    std::map<std::string, Entry> entries;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

// Folds ASCII letters only; other bytes stay as they are.
std::string Key(std::string_view path, std::string_view extension = {}) {
    std::string key = std::string(path).append(extension);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

const Entry* Find(std::string_view path, std::string_view extension) {
    const auto& entries = System<Library>().entries;
    const auto found = entries.find(Key(path, extension));
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

void AddFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    // The added "" ends the root in a separator, so cutting off its length leaves a relative name:
    // "assets/UI/A.png" under "assets" becomes "UI/A.png".
    const fs::path root = fs::path(folder) / "";
    std::error_code unreadable;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& file : fs::recursive_directory_iterator(root, unreadable)) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().native().substr(root.native().size());
        System<Library>().entries[Key(name)] = {fs::path(name).replace_extension(), file.path(), {}};
    }
}

void AddText(std::string_view path, std::string_view extension, std::string content) {
    Library& library = System<Library>();
    library.entries[Key(path, extension)] = {std::string(path), {}, std::move(content)};
    // Drops the cached results of every type for this path, as the cache does not know which
    // extension they came from. Those who already hold one keep it.
    std::erase_if(library.cache, [key = Key(path)](const auto& item) { return item.first.second == key; });
}

bool Exists(std::string_view path, std::string_view extension) {
    return Find(path, extension) != nullptr;
}

std::optional<std::string> ReadText(std::string_view path, std::string_view extension) {
    const Entry* entry = Find(path, extension);
    if (!entry) return std::nullopt;
    if (entry->file.empty()) return entry->content;
    const std::ifstream file(entry->file, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> FindFile(std::string_view path, std::string_view extension) {
    const Entry* entry = Find(path, extension);
    if (!entry || entry->file.empty()) return std::nullopt;
    return entry->file;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The closing slash keeps "UI" from also matching "UIKit/Panel". An empty folder gives an
    // empty prefix, which matches everything.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? Key(folder) : Key(folder, "/");
    const auto& entries = System<Library>().entries;
    std::vector<std::string> paths;
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
        // Keys are in lower case and `extension` is compared as given, so it must be in lower case
        // too.
        if (it->first.ends_with(extension)) paths.push_back(it->second.path);
    }
    return paths;
}

std::shared_ptr<void> detail::Cached(const std::type_info& type, std::string_view path,
                                     const std::function<std::shared_ptr<void>()>& load) {
    auto& cache = System<Library>().cache;
    const std::pair<std::type_index, std::string> key{type, Key(path)};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // A loader may call `Cached` for other resources, since inserting into a `std::map` leaves the
    // reference valid. It must not ask for its own type and path: nothing is stored until it
    // returns, so it would load itself without end.
    auto loaded = load();
    if (loaded) cache[key] = loaded;
    return loaded;
}

// A use count of 1 is the cache's own hold. Passes repeat until one erases nothing.
void UnloadUnused() {
    // Freeing a template may let go of the last hold on its textures and clips.
    while (std::erase_if(System<Library>().cache, [](const auto& item) { return item.second.use_count() == 1; })) {
    }
}

}  // namespace Engine::Resources
