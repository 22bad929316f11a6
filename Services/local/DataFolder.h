#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

/// The folder in which the local services keep their files. One without a path holds nothing and keeps nothing.
class DataFolder {
public:
    /// Makes the folder if it can.
    explicit DataFolder(std::filesystem::path path);

    bool KeepsFiles() const { return !m_path.empty(); }
    const std::filesystem::path& Path() const { return m_path; }

    /// Nothing when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    /// Replaces a file whole or not at all; a failure is logged.
    void Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path m_path;
};

}  // namespace Services
