/*
 * Reads and writes whole files in one folder; with an empty path both do nothing.
 */
#include "Services/local/DataFolder.h"

#include <fstream>
#include <sstream>

#include "Engine/core/Log.h"

namespace Services {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : m_path(std::move(path)) {
    // An error is dropped here, because Write will warn when it cannot open its file.
    std::error_code leftToTheFirstWrite;
    if (KeepsFiles()) fs::create_directories(m_path, leftToTheFirstWrite);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    if (!KeepsFiles()) return std::nullopt;
    const std::ifstream file(m_path / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void DataFolder::Write(std::string_view name, std::string_view content) const {
    if (!KeepsFiles()) return;
    const fs::path target = m_path / name;
    // The draft lies beside its target, so that the rename stays within one file system.
    const fs::path draft = target.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so the test below also catches a late failure such as a full
    // disk.
    file.close();

    std::error_code error;
    if (file) fs::rename(draft, target, error);
    if (!file || error) Engine::Log::Warning("Cannot write {}", target.string());
}

}  // namespace Services
