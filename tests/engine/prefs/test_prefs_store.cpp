/*
 * Checks the preference stores at three levels. The parameterized tests run the same contract
 * against the memory and the SQLite store, the SqlitePrefsStore tests look at the database file
 * through plain sqlite3 calls, and the last ones go through the global Prefs front end. Prefs and
 * the persistent data path are process-wide state, so tests that change them put a memory store
 * and an empty path back at their end.
 */
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <fstream>

#include "support/temp_folder.h"

using namespace Engine;

namespace {

enum class Backend { Memory, Sqlite };

// Runs each test once per backend. Tests write through `store` and read through Reopened(), which
// for SQLite proves that the value went through the file and not just through an object's memory.
class PrefsStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store = Make(); }

    std::unique_ptr<PrefsStore> Make()
    {
        if (GetParam() == Backend::Memory) return std::make_unique<MemoryPrefsStore>();
        std::string error;
        // The path is the same on each call within a test, so a second Make() finds the data of
        // the first.
        auto opened = SqlitePrefsStore::Open(folder.path / "prefs.sqlite", error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }

    /// The store as the next run of the game sees it (the same object for the memory store).
    PrefsStore& Reopened()
    {
        if (GetParam() == Backend::Sqlite) {
            // The old store is closed before the file is opened again; assigning Make() directly
            // would have both open at once. For SQLite this also ends the life of references from
            // an earlier Reopened() call.
            store.reset();
            store = Make();
        }
        return *store;
    }

    // Members are destroyed in reverse order, so the store goes first, while the folder and the
    // log capture still exist.
    TempFolder folder;
    LogCapture log;
    std::unique_ptr<PrefsStore> store;
};

} // namespace

TEST_P(PrefsStoreTest, StoresEachKindAndReadsItBack)
{
    store->SetInt("coins", 120);
    store->SetFloat("volume", 0.75f);
    store->SetString("name", "Tidewall");

    PrefsStore& prefs = Reopened();
    EXPECT_EQ(prefs.GetInt("coins"), 120);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.75f);
    EXPECT_EQ(prefs.GetString("name"), "Tidewall");
    EXPECT_EQ(prefs.GetKind("coins"), PrefKind::Int);
    EXPECT_EQ(prefs.GetKind("volume"), PrefKind::Float);
    EXPECT_EQ(prefs.GetKind("name"), PrefKind::Text);
    EXPECT_EQ(prefs.GetKind("missing"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_P(PrefsStoreTest, ReadingAnotherKindOrAMissingKeyGivesTheDefault)
{
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "7");

    // Three getters each read two keys of another kind, which makes the 6 warnings counted below;
    // the two reads of "missing" add none.
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetInt("missing", -1), -1);
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetString("float", "none"), "none");
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    // Each read of another kind names its key; a missing key is no problem.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'text' holds a text, not an int"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'int' holds an int, not a float"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'float' holds a float, not a text"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "missing"), 0);
}

TEST_P(PrefsStoreTest, AnIntOutsideTheIntRangeGivesTheDefaultWithAnErrorNotItsLowBits)
{
    // 2^40 has 32 zero low bits, so a plain cast to int would give 0, and -2^40 - 5 would give -5.
    // The default 7 differs from both, so truncation can't pass unnoticed.
    const std::int64_t big = std::int64_t{1} << 40;
    store->Write("big", big);
    store->Write("low", -big - 5);
    PrefsStore& prefs = Reopened();
    EXPECT_EQ(prefs.GetInt("big", 7), 7);
    EXPECT_EQ(prefs.GetInt("low", 7), 7);
    EXPECT_EQ(log.Count(LogLevel::Error, "'big' holds 1099511627776, outside the int range"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'low'"), 1);
    EXPECT_EQ(prefs.Read("big"), PrefValue(big)) << "the stored value itself is kept";
}

// Values are written with Write and read with Read, so whole PrefValues are compared with no typed
// getter or default in between. All cases are written before the first read, which also shows that
// the keys don't disturb each other.
TEST_P(PrefsStoreTest, ValuesSurviveExactly)
{
    struct Case {
        const char* key;
        PrefValue value;
    };
    // The cases sit at edges: the ends of the int range, a float below the smallest normal one
    // (1.0e-38), a fraction with no exact binary form, and text that is empty or not ASCII. "nul
    // inside" passes its length 3, because a string built from the bare literal would end at the
    // NUL.
    const Case cases[] = {
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"minus one", -1},
        {"tiny", 1.0e-38f},
        {"third", 1.0f / 3.0f},
        {"negative", -1.0f},
        {"empty", std::string()},
        {"russian", std::string("Привет, мир")},
        {"nul inside", std::string("a\0b", 3)},
        {"json", std::string(R"({"_towers":[{"_level":2}]})")},
    };
    for (const Case& c : cases)
        store->Write(c.key, c.value);
    PrefsStore& prefs = Reopened();
    for (const Case& c : cases)
        EXPECT_EQ(prefs.Read(c.key), c.value) << c.key;
}

TEST_P(PrefsStoreTest, SettingAnotherKindReplacesTheValueAndItsKind)
{
    store->SetInt("key", 3);
    store->SetString("key", "three");
    PrefsStore& prefs = Reopened();
    EXPECT_EQ(prefs.GetKind("key"), PrefKind::Text);
    // The old 3 must be gone: the int getter now meets a text and gives its default.
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetString("key"), "three");
}

TEST_P(PrefsStoreTest, DeleteKeyAndDeleteAll)
{
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    EXPECT_TRUE(store->DeleteKey("a"));
    // Deleting a key that doesn't exist counts as success.
    EXPECT_TRUE(store->DeleteKey("never there"));
    {
        // The block keeps this reference from being used after the next Reopened(), which replaces
        // the SQLite store it refers to.
        PrefsStore& prefs = Reopened();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.DeleteAll());
    }
    PrefsStore& prefs = Reopened();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    // After DeleteAll the store must still take new values, also under a key that was just
    // deleted.
    prefs.SetInt("c", 4);
    EXPECT_EQ(Reopened().GetInt("c"), 4);
}

// Gives the name suffix of each instance, as in
// Backends/PrefsStoreTest.DeleteKeyAndDeleteAll/Sqlite. GoogleTest wants these suffixes unique and
// made of letters, digits and underscores.
std::string BackendName(const ::testing::TestParamInfo<Backend>& backend)
{
    return backend.param == Backend::Memory ? "Memory" : "Sqlite";
}
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest, ::testing::Values(Backend::Memory, Backend::Sqlite), BackendName);

TEST(SqlitePrefsStore, RunsInWalModeAndEverySetIsInTheFileBeforeItReturns)
{
    TempFolder folder;
    std::string error;
    auto store = SqlitePrefsStore::Open(folder.path / "prefs.sqlite", error);
    ASSERT_TRUE(store) << error;
    store->SetInt("LevelIndex", 4);

    // A second connection sees the committed set while the first is still open.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // WAL mode is recorded in the database file, so this separate connection reports the mode the
    // store has set.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // Each statement is finalized before its pointer is reused and before the close; sqlite3_close
    // refuses a connection that still has open statements.
    sqlite3_finalize(statement);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = 'LevelIndex'", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // Kind 0 is the number stored for an int. It is part of the file format, and the hand-written
    // rows in later tests rely on it too.
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    EXPECT_EQ(sqlite3_column_int(statement, 1), 4);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

namespace {

void Run(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    // sqlite3_exec sets the message only on failure, and the caller must free it; sqlite3_free
    // accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
}

/// A database written by hand with `sql` (rollback journal, as other programs leave it).
void MakeDatabase(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    Run(db, sql);
    // The connection is closed before the caller opens the file as a store or changes its bytes.
    sqlite3_close(db);
}

// The value column has no declared type, so SQLite keeps each value's type as inserted, which lets
// a test store 'abc' under an int kind. The text ends with a semicolon so that further statements
// can be appended.
const char* PrefsTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) "
                         "WITHOUT ROWID; PRAGMA user_version = 1;";

std::string Bytes(const std::filesystem::path& file)
{
    // Binary mode avoids newline translation, so two results are equal only if the files are equal
    // byte for byte.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(SqlitePrefsStore, RowsWrittenByOthersAreReadAs64BitAndCheckedAgainstTheirKind)
{
    TempFolder folder;
    LogCapture log;
    std::filesystem::path file = folder.path / "prefs.sqlite";
    // 'big' fits 64 bits but not an int, 1e300 is beyond the largest float (about 3.4e38), 'abc'
    // contradicts its kind 0, and 7 is a kind the store doesn't know. 'whole float' holds the
    // integer 2 under kind 1 and is still a valid float.
    MakeDatabase(file, std::string(PrefsTable) +
                           "INSERT INTO prefs VALUES ('big', 0, 1099511627776), ('fine', 0, 41), ('huge float', 1, "
                           "1e300), ('text as int', 0, 'abc'), ('odd kind', 7, 1), ('whole float', 1, 2);");
    std::string error;
    auto store = SqlitePrefsStore::Open(file, error);
    ASSERT_TRUE(store) << error;
    // Read gives the full 64-bit value; only the int getter falls back to its default.
    EXPECT_EQ(store->Read("big"), PrefValue(std::int64_t{1} << 40));
    EXPECT_EQ(store->GetInt("big", -1), -1);
    EXPECT_EQ(store->GetInt("fine", -1), 41);
    EXPECT_EQ(store->GetFloat("whole float"), 2.0f);
    // Rows that can't be used act as absent keys and are named in the log; they don't keep the
    // rest of the file from opening.
    for (const char* skipped : {"huge float", "text as int", "odd kind"})
        EXPECT_FALSE(store->HasKey(skipped)) << skipped;
    EXPECT_EQ(log.Count(LogLevel::Error, "'big'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'huge float'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'text as int'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'odd kind'"), 1);
}

TEST(SqlitePrefsStore, AFileItRefusesIsLeftByteForByteAndTheGamePlaysOnMemory)
{
    TempFolder folder;
    std::string rows;
    // 200 values of 400 characters make a file of more than 80,000 bytes, so the block overwritten
    // at 8192 for "damaged page" lies well inside it.
    for (int i = 0; i < 200; ++i)
        rows += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 2, '" + std::string(400, 'x') + "');";
    struct Case {
        const char* name;
        std::string sql;
        const char* reason;
    };
    // An empty sql marks the case written as plain text instead of by SQLite. The reason is a part
    // of the error text that Open must give, so each case has to fail for its own cause.
    const Case cases[] = {
        {"garbage", "", "not a database"},
        {"newer", "PRAGMA user_version = 9", "newer version"},
        {"other schema", "CREATE TABLE scores (name TEXT, points INTEGER)", "table scores"},
        {"other prefs table", "CREATE TABLE prefs (name TEXT, v); PRAGMA user_version = 1", "columns name, v"},
        {"prefs and more", std::string(PrefsTable) + "CREATE TABLE extra (x)", "table extra"},
        {"damaged page", std::string("BEGIN;") + PrefsTable + rows + "COMMIT;", "the file is damaged"},
    };
    for (const Case& c : cases) {
        std::filesystem::path data = folder.path / c.name;
        std::filesystem::create_directories(data);
        std::filesystem::path file = data / "prefs.sqlite";
        if (c.sql.empty()) {
            std::ofstream(file) << "this is not a database, only some text that is long enough";
        } else {
            MakeDatabase(file, c.sql);
        }
        if (std::string(c.name) == "damaged page") {
            // Opening for both in and out keeps the existing content; an output-only stream would
            // truncate the file. The write covers bytes 8192 to 12287, and the stream closes at
            // the end of the block, before the bytes are read.
            std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
            damaged.seekp(2 * 4096);
            damaged << std::string(4096, '\xa5');
        }
        // Taken after the damage and before the first Open, so the comparison at the end covers
        // both the direct attempt and the one through Prefs.
        std::string before = Bytes(file);

        std::string error;
        EXPECT_EQ(SqlitePrefsStore::Open(file, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;

        // A new capture per case, created after the direct Open, so that the count of 1 covers
        // only the attempt made by Prefs.
        LogCapture log;
        Application::SetPersistentDataPath(data);
        // With no store installed, the SetInt below makes Prefs open the file under the new data
        // path and fall back to memory.
        Prefs::SetStore(nullptr);
        Prefs::SetInt("Music_Enabled", 0);
        EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, "could not open " + file.string()), 1) << c.name;
        Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
        EXPECT_EQ(Bytes(file), before) << c.name << ": the refused file was changed";
    }
    Application::SetPersistentDataPath({});
}

TEST(SqlitePrefsStore, RefusesWhatItCannotOpen)
{
    TempFolder folder;
    std::ofstream(folder.path / "garbage.sqlite") << "this is not a database, only some text that is long enough";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "newer.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    // The first name lies in a folder that doesn't exist: Open reports an error there and doesn't
    // succeed by creating it.
    for (const char* name : {"missing folder/prefs.sqlite", "garbage.sqlite", "newer.sqlite"}) {
        std::string error;
        EXPECT_EQ(SqlitePrefsStore::Open(folder.path / name, error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(Prefs, ServesTheInstalledStoreAndFallsBackToMemoryWhenTheFileCannotOpen)
{
    LogCapture log;
    auto installed = std::make_unique<MemoryPrefsStore>();
    // SetStore takes ownership, so this plain pointer is good only while that store stays
    // installed.
    PrefsStore* expected = installed.get();
    Prefs::SetStore(std::move(installed));
    Prefs::SetInt("Sound_Enabled", 1);
    EXPECT_EQ(&Prefs::Store(), expected);
    EXPECT_EQ(expected->GetInt("Sound_Enabled"), 1);

    TempFolder folder;
    std::ofstream(folder.path / "file") << "x";
    // "file" is a regular file, so no folder can exist or be created below it and the database
    // can't open.
    Application::SetPersistentDataPath(folder.path / "file" / "tidewall");
    Prefs::SetStore(nullptr);
    EXPECT_TRUE(Prefs::SetInt("Music_Enabled", 0));
    // The default is 1, so a result of 0 proves that the fallback store kept the value.
    EXPECT_EQ(Prefs::GetInt("Music_Enabled", 1), 0);
    // Two Prefs calls have run since the store was removed, yet the failure is logged once: the
    // fallback stays in place and the file isn't tried again on each call.
    EXPECT_EQ(log.Count(LogLevel::Error, "could not open"), 1);
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr);

    Application::SetPersistentDataPath({});
    Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
}
