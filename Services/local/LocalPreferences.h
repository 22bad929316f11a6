#pragma once

#include <map>

#include "Services/Preferences.h"
#include "Services/local/DataFolder.h"

namespace Services {

/// Named numbers in a JSON file of the data folder, which is written at each change. A broken file counts as empty.
class LocalPreferences final : public Preferences {
public:
    LocalPreferences(DataFolder folder, std::string fileName);

    int GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;

private:
    DataFolder m_folder;
    std::string m_fileName;
    std::map<std::string, int> m_values;
};

}  // namespace Services
