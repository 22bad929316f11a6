/*
 * Holds the save in memory and carries changes to an SQLite file. Initialise locks the folder,
 * loads the table and registers EndFrame. From then on reads and writes touch only m_values, while
 * m_changedKeys remembers what the file still lacks. EndFrame hands those keys to Commit, which
 * forgets them once the transaction has succeeded, so a failed write is tried again later. A
 * damaged file is renamed, never overwritten.
 */
#include "Services/local/SqliteSaveStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/host/Platform.h"
#include "Engine/scene/Runtime.h"

namespace Services {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// After a failed commit EndFrame waits this long before it tries again, unless a report is wanted.
constexpr double kRetrySeconds = 2;
constexpr int kBusyMilliseconds = 200;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when it fails.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values = {}) {
    const Statement statement = Prepare(database, sql);
    if (!statement) return sqlite3_errcode(database);
    int position = 0;
    for (const std::string_view value : values) {
        // SQLITE_STATIC makes no copy, so the viewed texts must live until the step is done. The
        // keys and values in WriteChanges do, as they belong to the store's own containers.
        sqlite3_bind_text(statement.get(), ++position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    // Just one step is taken. A query with a result gives SQLITE_ROW, from which ReadAll learns
    // that the database has a table.
    const int result = sqlite3_step(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // The length comes from SQLite, so a zero byte inside the value does not cut it short. NULL
    // and empty values both give "".
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

/// The file is no database, is corrupt, or is a database of something else.
bool MeansDamage(int result) {
    // SQLITE_ERROR is what a query gets when the table or column it names does not exist. Codes
    // such as SQLITE_BUSY or SQLITE_IOERR are left out, since the file behind them may be whole.
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

}  // namespace

SqliteSaveStore::~SqliteSaveStore() {
    // Changes made since the last frame get their final chance here. The lock goes last, so that
    // no other game can take the folder while the database is still open.
    Commit();
    Close();
    if (m_lock >= 0) close(m_lock);
}

void SqliteSaveStore::Initialise() {
    // A second call must not take another lock or register EndFrame twice.
    if (std::exchange(m_initialised, true)) return;
    if (m_folder.KeepsFiles()) {
        LockFolder();
        Load();
    }
    OnStage(FrameStage::Commit, [this] { EndFrame(); });
}

std::optional<std::string> SqliteSaveStore::GetString(const std::string& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::nullopt : std::optional(entry->second);
}

void SqliteSaveStore::SetString(const std::string& key, std::string text) {
    // A missing key gives nullopt, which differs from every text, so storing "" under a new key
    // does count as a change.
    if (GetString(key) == text) return;
    m_values[key] = std::move(text);
    // Only the key is noted; WriteChanges looks up the value. Ten changes to one key in a frame
    // become one row, and a key no longer in m_values becomes a deletion.
    m_changedKeys.insert(key);
}

void SqliteSaveStore::RemoveKey(const std::string& key) {
    if (m_values.erase(key) > 0) m_changedKeys.insert(key);
}

// The lock is on the folder itself, so it needs no writing, and it goes with the process however that ends.
void SqliteSaveStore::LockFolder() {
    m_lock = open(m_folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0) {
        throw StartupError(
            fmt::format("cannot use {} for the save; choose a folder with --data-dir", m_folder.Path().string()));
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other game to end.
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(
            fmt::format("another game is already using the save in {}; close it, or choose another --data-dir",
                        m_folder.Path().string()));
    }
}

void SqliteSaveStore::Load() {
    // Without a file the store starts empty, and the first commit creates the database.
    if (!fs::exists(File())) return;
    int result = Open();
    if (result == SQLITE_OK) result = ReadAll();
    if (result == SQLITE_OK) return;

    // The connection is closed before the file is renamed, and rows read before the failure are
    // dropped, so that no half save is played.
    Close();
    m_values.clear();
    if (!MeansDamage(result)) {
        throw StartupError(fmt::format("cannot read {} ({}); mend that, or choose another --data-dir", File().string(),
                                       sqlite3_errstr(result)));
    }
    SetAside();
}

void SqliteSaveStore::SetAside() {
    const std::string stem = File().string() + ".damaged";
    std::string name = stem;
    // The first free name is taken: "save.db.damaged", then "save.db.damaged2", so earlier damaged
    // saves are kept.
    for (int number = 2; fs::exists(name); ++number) name = fmt::format("{}{}", stem, number);

    std::error_code error;
    fs::rename(File(), name, error);
    if (error) throw StartupError(fmt::format("{} is damaged and cannot be renamed; move it away", File().string()));
    Log::Warning("The save cannot be read. It is kept as {}, and a new one begins.", name);
    m_wasSetAside = true;
}

void SqliteSaveStore::EndFrame() {
    const bool reportWanted = std::exchange(m_reportWanted, false);
    // Synchronise gets an answer even with nothing to write, and does not wait for the retry time.
    if (!reportWanted && (m_changedKeys.empty() || Time::PreciseNow() < m_retryTime)) return;

    const bool saved = Commit();
    // A retry time above 0 means that the last attempt failed.
    const bool recovered = saved && m_retryTime > 0;
    m_retryTime = saved ? 0 : Time::PreciseNow() + kRetrySeconds;
    // Ordinary successes are not announced; listeners hear of requested reports, failures and the
    // first success after a failure.
    if (reportWanted || !saved || recovered) didSynchronise.Emit(saved);
}

bool SqliteSaveStore::Commit() {
    // In a simulated outage the changed keys stay noted and are written when it ends.
    if (m_outages.Has(Outage::Store)) return false;
    if (!m_changedKeys.empty() && m_folder.KeepsFiles()) {
        if (const int result = WriteChanges(); result != SQLITE_OK) {
            Log::Warning("Cannot write {}: {}", File().string(), sqlite3_errstr(result));
            Close();  // rolls back, and lets the next try start afresh
            return false;
        }
    }
    // Reached after a successful write, with nothing to write, or when the folder keeps no files
    // and memory is all there is.
    m_changedKeys.clear();
    return true;
}

void SqliteSaveStore::Close() {
    sqlite3_close(std::exchange(m_database, nullptr));
}

int SqliteSaveStore::Open() {
    if (m_database) return SQLITE_OK;
    // SQLite usually hands out a connection even when opening fails. The callers must Close after
    // an error, or the next Open would take that one for usable.
    if (const int result = sqlite3_open(File().c_str(), &m_database); result != SQLITE_OK) return result;
    sqlite3_busy_timeout(m_database, kBusyMilliseconds);
    return Execute(m_database, "PRAGMA synchronous = EXTRA");
}

int SqliteSaveStore::ReadAll() {
    // A first commit that never finished leaves an empty database.
    const int firstTable = Execute(m_database, "SELECT name FROM sqlite_schema");
    // For an empty database Execute has turned SQLITE_DONE into SQLITE_OK, so this returns success
    // with no values.
    if (firstTable != SQLITE_ROW) return firstTable;

    const Statement statement = Prepare(m_database, "SELECT key, value FROM store");
    if (!statement) return sqlite3_errcode(m_database);
    int result = sqlite3_step(statement.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(statement.get())) {
        m_values[ColumnText(statement.get(), 0)] = ColumnText(statement.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SqliteSaveStore::WriteChanges() {
    int result = Open();
    const auto then = [&](const char* sql, std::initializer_list<std::string_view> values = {}) {
        // After the first error the remaining statements are skipped, COMMIT among them, so the
        // transaction stays open until Commit closes the connection.
        if (result == SQLITE_OK) result = Execute(m_database, sql, values);
    };
    // IMMEDIATE takes the write lock at the start, so a busy database shows here and not halfway
    // through the changes.
    then("BEGIN IMMEDIATE");
    then("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)");
    for (const std::string& key : m_changedKeys) {
        if (const auto entry = m_values.find(key); entry != m_values.end()) {
            then("INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)", {key, entry->second});
        } else {
            then("DELETE FROM store WHERE key = ?", {key});
        }
    }
    then("COMMIT");
    return result;
}

}  // namespace Services
