#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The baked assets, by resource path: "Prefabs/UI/UI_Lobby". A path ignores case and has no extension; the kind of
/// file (".json", ".png") is asked for beside it. Paths are looked up in an index of the asset folders and never
/// handed to the file system, so none can lead out of them.
namespace Engine::Resources {

/// Indexes the files below `folder`. They hide those of earlier folders.
void AddFolder(const std::string& folder);
/// Adds a resource that exists in memory only and hides a file of the same path. Tests bring their own data this way.
void AddText(std::string_view path, std::string_view extension, std::string content);

bool Exists(std::string_view path, std::string_view extension);
/// The file's bytes, or nothing when there is no such resource.
std::optional<std::string> ReadText(std::string_view path, std::string_view extension);
/// Where the resource lies on disk, for a library that opens files itself.
std::optional<std::string> FindFile(std::string_view path, std::string_view extension);
/// The paths of all resources of one kind at any depth below `folder` (all of them for ""), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

namespace detail {
std::shared_ptr<void> Cached(const std::type_info& type, std::string_view path,
                             const std::function<std::shared_ptr<void>()>& load);
}

/// The `T` that `load` makes of a path, loaded once and then shared. A null result is not kept.
template <class T, class Loader>
std::shared_ptr<T> Cached(std::string_view path, Loader&& load) {
    using Mutable = std::remove_const_t<T>;
    return std::static_pointer_cast<T>(detail::Cached(
        typeid(T), path, [&]() -> std::shared_ptr<void> { return std::const_pointer_cast<Mutable, T>(load()); }));
}

/// Frees whatever only the cache still holds.
void UnloadUnused();

}  // namespace Engine::Resources
