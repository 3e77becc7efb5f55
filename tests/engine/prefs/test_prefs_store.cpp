#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>

#include "support/temp_folder.h"

using namespace Engine;

namespace {

enum class Backend { Memory, Sqlite };

class PrefsStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store = Make(); }

    std::unique_ptr<PrefsStore> Make()
    {
        if (GetParam() == Backend::Memory) return std::make_unique<MemoryPrefsStore>();
        std::string error;
        auto opened = SqlitePrefsStore::Open(folder.path / "prefs.sqlite", error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }

    /// The store as the next run of the game sees it (the same object for the memory store).
    PrefsStore& Reopened()
    {
        if (GetParam() == Backend::Sqlite) {
            store.reset();
            store = Make();
        }
        return *store;
    }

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

    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetInt("missing", -1), -1);
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "none"), "none");
    EXPECT_EQ(store->GetString("float", "none"), "none");
    EXPECT_EQ(store->GetString("missing", "none"), "none");
}

TEST_P(PrefsStoreTest, ValuesSurviveExactly)
{
    struct Case {
        const char* key;
        PrefValue value;
    };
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
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetString("key"), "three");
}

TEST_P(PrefsStoreTest, DeleteKeyAndDeleteAll)
{
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_TRUE(store->DeleteKey("never there"));
    {
        PrefsStore& prefs = Reopened();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.DeleteAll());
    }
    PrefsStore& prefs = Reopened();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    prefs.SetInt("c", 4);
    EXPECT_EQ(Reopened().GetInt("c"), 4);
}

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
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT kind, value FROM prefs WHERE key = 'LevelIndex'", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    EXPECT_EQ(sqlite3_column_int(statement, 1), 4);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(SqlitePrefsStore, RefusesWhatItCannotOpen)
{
    TempFolder folder;
    std::ofstream(folder.path / "garbage.sqlite") << "this is not a database, only some text that is long enough";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "newer.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
    sqlite3_close(db);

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
    PrefsStore* expected = installed.get();
    Prefs::SetStore(std::move(installed));
    Prefs::SetInt("Sound_Enabled", 1);
    EXPECT_EQ(&Prefs::Store(), expected);
    EXPECT_EQ(expected->GetInt("Sound_Enabled"), 1);

    TempFolder folder;
    std::ofstream(folder.path / "file") << "x";
    Application::SetPersistentDataPath(folder.path / "file" / "tidewall");
    Prefs::SetStore(nullptr);
    EXPECT_TRUE(Prefs::SetInt("Music_Enabled", 0));
    EXPECT_EQ(Prefs::GetInt("Music_Enabled", 1), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "could not open"), 1);
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr);

    Application::SetPersistentDataPath({});
    Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
}
