/*
 * Keeps named integers in memory, filled from a JSON file at construction and written back whole
 * when a value changes.
 */
#include "Services/local/LocalPreferences.h"

#include <nlohmann/json.hpp>

namespace Services {

LocalPreferences::LocalPreferences(DataFolder folder, std::string fileName)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName)) {
    // A missing file reads as "", which without exceptions parses to a discarded value; that is no
    // object, so the map stays empty.
    const auto json = nlohmann::json::parse(m_folder.Read(m_fileName).value_or(""), nullptr, false);
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) m_values[key] = value.get<int>();
    }
}

int LocalPreferences::GetInt(const std::string& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? 0 : entry->second;
}

void LocalPreferences::SetInt(const std::string& key, int value) {
    if (GetInt(key) == value) return;
    m_values[key] = value;
    m_folder.Write(m_fileName, nlohmann::json(m_values).dump() + '\n');
}

}  // namespace Services
