// sqlite_prefs_store.h: the preference store on disk, one SQLite database file.
//
// - Every set, delete and delete-all is its own committed transaction before the call returns
//   (written through), so a process killed at any moment keeps each key at its old or its new value.
// - The database runs in WAL mode with synchronous=NORMAL: a commit appends to the write-ahead log
//   with write(2) before returning, and the log is replayed on the next open, so a killed process
//   loses nothing it committed; only a power cut can drop the last commits (never corrupt the file).
// - Reads are served from a copy of the table kept in memory, filled at open.
// - Open changes nothing in a file it refuses: the format version, the schema and every page are
//   checked, and the rows read, before the journal mode is set or anything is written.
//
// File format (user_version 1): one table
//   prefs(key TEXT PRIMARY KEY, kind INTEGER, value)   kind 0 int (INTEGER), 1 float (REAL), 2 text (TEXT)
#pragma once

#include "engine/prefs/prefs_store.h"

#include <filesystem>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    /// Opens or creates the database at `file` (its folder must exist). Null with `error` set when it
    /// cannot be opened, is read-only, damaged, of a newer format or not a preference database; the
    /// file is then left as it was.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file, std::string& error);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<PrefValue> Read(std::string_view key) const override;
    bool Write(std::string_view key, PrefValue value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    /// Folds the write-ahead log into the database file.
    bool Save() override;

    const std::filesystem::path& GetFile() const { return file; }

private:
    SqlitePrefsStore() = default;
    /// Reads the format version and the schema; false when this is no preference database.
    bool Check(bool& fresh, int& version, std::string& error);
    bool Prepare(std::string& error);
    bool Load(std::string& error);
    /// Runs a prepared statement to completion and resets it; logs and returns false on failure.
    bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;
    std::map<std::string, PrefValue, std::less<>> values;
};

} // namespace Engine
