#pragma once

#include <map>
#include <set>

#include "Services/Outages.h"
#include "Services/SaveStore.h"
#include "Services/local/DataFolder.h"

struct sqlite3;

namespace Services {

/// The save as "save.db" in the data folder: one table, `store(key, value)`. At the end of each frame its writes go
/// into one durable transaction, so after a crash a payment and what it bought are both there or both absent.
class SqliteSaveStore final : public SaveStore {
public:
    SqliteSaveStore(DataFolder folder, const Outages& outages) : m_folder(std::move(folder)), m_outages(outages) {}
    ~SqliteSaveStore() override;

    static constexpr const char* kFileName = "save.db";

    /// Locks the folder and reads the save. Throws a `StartupError` when another game holds the lock, or when a save
    /// that may be whole cannot be read: playing on would overwrite it.
    void Initialise() override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, std::string text) override;
    void RemoveKey(const std::string& key) override;
    void Synchronise() override { m_reportWanted = true; }
    bool WasSetAside() const override { return m_wasSetAside; }

private:
    std::filesystem::path File() const { return m_folder.Path() / kFileName; }
    void LockFolder();
    void Load();
    void SetAside();
    void EndFrame();
    bool Commit();
    void Close();

    // These give SQLite's result code.
    int Open();
    int ReadAll();
    int WriteChanges();

    DataFolder m_folder;
    const Outages& m_outages;
    int m_lock = -1;
    sqlite3* m_database = nullptr;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_changedKeys;
    bool m_initialised = false;
    bool m_wasSetAside = false;
    bool m_reportWanted = false;
    double m_retryTime = 0;
};

}  // namespace Services
