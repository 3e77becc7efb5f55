/*
 * Mirrors one SQLite table in a map: reads use the map, while sets and deletes change both. Open
 * runs Check, then Load for an existing file, then sets the journal mode, creates or stamps the
 * schema and finally calls Prepare, whose statements the later writes reuse. Run executes those
 * statements and leaves them ready for the next call. A failed write is logged and returned as
 * false, yet the map still takes the new value.
 */
#include "engine/prefs/sqlite_prefs_store.h"

#include "engine/log.h"
#include "engine/text.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {

// Raising this also means changing the `user_version = 1` text in both SQL strings in Open, which
// do not use the constant.
constexpr int FormatVersion = 1;

bool Exec(sqlite3* db, const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates `message` itself, so it is copied before being freed; sqlite3_free accepts
    // null.
    error = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool QueryInt(sqlite3* db, const char* sql, int& out, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // A query without a row counts as a failure and leaves `out` unchanged.
    bool ok = sqlite3_step(statement) == SQLITE_ROW;
    if (ok)
        out = sqlite3_column_int(statement, 0);
    else
        error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return ok;
}

/// Every row of a query, its columns joined with spaces.
bool QueryRows(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            if (column > 0) row += ' ';
            // SQL NULL comes back as a null pointer and is added as empty text.
            row += text != nullptr ? text : "";
        }
        rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    // Rows gathered before an error stay in `rows`; only SQLITE_DONE means the result is complete.
    return step == SQLITE_DONE;
}

std::string Join(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

} // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::filesystem::path& file, std::string& error)
{
    // The constructor is private, so make_unique cannot be used. From here on, each early return
    // destroys the store, and its destructor closes whatever was opened.
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore());
    store->file = file;
    // NOMUTEX leaves out the connection's own locking, so two threads must not use this store at
    // the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &store->db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually provides a handle even when opening fails, and the error text is read
        // from it; without one, it could not allocate memory.
        error = store->db != nullptr ? sqlite3_errmsg(store->db) : "out of memory";
        return nullptr;
    }
    // When another connection holds a lock, statements retry for up to 2000 ms before failing as
    // busy.
    sqlite3_busy_timeout(store->db, 2000);
    // Only reads until the file is known to be ours and whole.
    bool fresh = false;
    int version = 0;
    // Check must run first, because Load selects from a table whose name and columns only Check
    // has confirmed. A fresh file has no table to load.
    if (!store->Check(fresh, version, error) || (!fresh && !store->Load(error))) return nullptr;
    // WAL + NORMAL: see the header; a SIGKILL cannot lose a committed set.
    if (!Exec(store->db, "PRAGMA journal_mode=WAL", error) || !Exec(store->db, "PRAGMA synchronous=NORMAL", error))
        return nullptr;
    // One transaction creates the table and sets the version, so a process killed midway leaves an
    // empty database that counts as fresh next time.
    if (fresh && !Exec(store->db,
                       "BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT "
                       "NULL) WITHOUT ROWID; PRAGMA user_version = 1; COMMIT",
                       error))
        return nullptr;
    // An existing file can only get here with version 0 or 1. One with the right table but version
    // 0 is accepted and stamped 1.
    if (!fresh && version != FormatVersion && !Exec(store->db, "PRAGMA user_version = 1", error)) return nullptr;
    if (!store->Prepare(error)) return nullptr;
    return store;
}

bool SqlitePrefsStore::Check(bool& fresh, int& version, std::string& error)
{
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file is read-only";
        return false;
    }
    if (!QueryInt(db, "PRAGMA user_version", version, error)) return false;
    if (version > FormatVersion) {
        error = "preferences were written by a newer version (format " + std::to_string(version) + ")";
        return false;
    }
    if (version < 0) {
        error = "not a preference database (format " + std::to_string(version) + ")";
        return false;
    }
    std::vector<std::string> objects, columns, problems;
    if (!QueryRows(db, "SELECT type, name FROM sqlite_master ORDER BY name", objects, error)) return false;
    // No schema objects means a new or empty database, whatever its version number, provided it
    // passed the range checks above.
    fresh = objects.empty();
    // Rows read as "type name", so the sole accepted list is "table prefs". WITHOUT ROWID keeps
    // the primary key inside the table, so no automatic index appears; any added index, view or
    // trigger makes the file refused.
    if (!fresh && objects != std::vector<std::string>{"table prefs"}) {
        error = "not a preference database (it holds " + Join(objects) + ")";
        return false;
    }
    if (!fresh && (!QueryRows(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns, error) ||
                   columns != std::vector<std::string>{"key", "kind", "value"})) {
        // An empty `error` means the query worked but the columns differ, so the caller must pass
        // `error` in empty.
        if (error.empty()) error = "not a preference database (its table has the columns " + Join(columns) + ")";
        return false;
    }
    // quick_check returns the single row "ok" for a sound file, otherwise a row for each problem
    // found.
    if (!QueryRows(db, "PRAGMA quick_check", problems, error) || problems != std::vector<std::string>{"ok"}) {
        error = "the file is damaged (" + (error.empty() ? Join(problems) : error) + ")";
        return false;
    }
    return true;
}

SqlitePrefsStore::~SqlitePrefsStore()
{
    // Statements must be finalized before the close, since sqlite3_close refuses while any remain.
    // Finalizing or closing null does nothing, so a store that failed partway through Open can be
    // destroyed too.
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(clear);
    sqlite3_close(db);
}

bool SqlitePrefsStore::Prepare(std::string& error)
{
    // The upsert replaces kind and value together, so a key that changes from int to text never
    // keeps its old kind.
    const char* upsertSql = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    if (sqlite3_prepare_v3(db, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &clear, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool SqlitePrefsStore::Load(std::string& error)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. Passing the length keeps any embedded zero bytes.
        std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        std::int64_t kind = sqlite3_column_int64(select, 1);
        int stored = sqlite3_column_type(select, 2);
        // The kind column and the actual storage type must agree; a row where they don't is
        // skipped with a warning and stays in the file, without failing the load.
        if (kind == 0 && stored == SQLITE_INTEGER) {
            values.emplace(std::move(key), sqlite3_column_int64(select, 2));
        } else if (kind == 1 && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            double number = sqlite3_column_double(select, 2);
            // A finite double such as 1e39 exceeds the largest float, about 3.4e38, and is skipped
            // rather than converted. Infinities pass, since a float can hold them.
            if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
                Log::Error("Preferences: skipped '" + key + "' in " + file.string() + ": " + Text::ToString(number) +
                           " is outside the float range");
            else
                values.emplace(std::move(key), static_cast<float>(number));
        } else if (kind == 2 && stored == SQLITE_TEXT) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            int bytes = sqlite3_column_bytes(select, 2);
            values.emplace(std::move(key), std::string(text != nullptr ? text : "", static_cast<size_t>(bytes)));
        } else {
            Log::Warning("Preferences: skipped '" + key + "' in " + file.string() + ": a value of an unknown kind");
        }
    }
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return step == SQLITE_DONE;
}

bool SqlitePrefsStore::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key)
{
    int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    // Bound text points into the caller's memory, so the bindings are dropped before that memory
    // can go away.
    sqlite3_clear_bindings(statement);
    if (result == SQLITE_DONE) return true;
    std::string message = "Preferences: could not " + std::string(what);
    if (!key.empty()) message += " '" + std::string(key) + "'";
    Log::Error(message + " in " + file.string() + ": " + sqlite3_errmsg(db));
    return false;
}

std::optional<PrefValue> SqlitePrefsStore::Read(std::string_view key) const
{
    auto found = values.find(key);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

bool SqlitePrefsStore::Write(std::string_view key, PrefValue value)
{
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The variant index is the kind number on disk, so reordering PrefValue's alternatives would
    // make existing rows read as the wrong kind.
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    std::visit(
        [this](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t>)
                sqlite3_bind_int64(upsert, 3, v);
            else if constexpr (std::is_same_v<V, float>)
                sqlite3_bind_double(upsert, 3, static_cast<double>(v));
            else
                sqlite3_bind_text(upsert, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        },
        value);
    // The statement must run before `value` is moved into the map: SQLITE_STATIC makes SQLite read
    // the text from `value` without copying it.
    bool stored = Run(upsert, "store", key);
    auto found = values.find(key);
    if (found != values.end())
        found->second = std::move(value);
    else
        values.emplace(std::string(key), std::move(value));
    return stored;
}

bool SqlitePrefsStore::HasKey(std::string_view key) const
{
    return values.find(key) != values.end();
}

bool SqlitePrefsStore::DeleteKey(std::string_view key)
{
    auto found = values.find(key);
    // A key absent from the map counts as already deleted, and the database is not touched.
    if (found == values.end()) return true;
    values.erase(found);
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(remove, "delete", key);
}

bool SqlitePrefsStore::DeleteAll()
{
    values.clear();
    return Run(clear, "delete every preference", {});
}

bool SqlitePrefsStore::Save()
{
    // A passive checkpoint copies what it can from the log without waiting for other readers or
    // writers. The sets were already committed, so a failure here does not undo them.
    int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (result == SQLITE_OK) return true;
    Log::Error("Preferences: could not save " + file.string() + ": " + sqlite3_errmsg(db));
    return false;
}

} // namespace Engine
