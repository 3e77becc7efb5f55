/*
 * Checks how saved values and their key index are laid out in the preference store. Calls go
 * through SaveManager to a PreferencesSaveService, which writes into a memory store that records
 * the writes, and the tests then read or damage the raw entries. The index has three parts:
 * "ss.keysCount" holds the number of slots, "ss i.<key>" the slot of a key, and "ss.<slot>" the
 * key in that slot. A key is listed when its entries agree, so much of the code here builds states
 * where they do not.
 */
#include "engine/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/save_records.h"

using namespace Keelhart::Modules::Saving::Runtime;
using Engine::PrefValue;

namespace {

/// A memory store that remembers every write, in order.
class RecordingStore final : public Engine::PrefsStore {
public:
    // Holds calls to Write alone; deletions pass straight to the inner store and leave no trace
    // here.
    std::vector<std::pair<std::string, PrefValue>> writes;

    std::optional<PrefValue> Read(std::string_view key) const override { return inner.Read(key); }
    bool Write(std::string_view key, PrefValue value) override
    {
        // The value is copied here first because the next line moves it away. The key is copied
        // into a string because a string_view does not own its text.
        writes.emplace_back(std::string(key), value);
        return inner.Write(key, std::move(value));
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
    bool DeleteAll() override { return inner.DeleteAll(); }
    bool Save() override { return true; }

private:
    Engine::MemoryPrefsStore inner;
};

class PreferencesSaveServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSaveRecords();
        auto owned = std::make_unique<RecordingStore>();
        // Keeps a plain pointer before ownership moves to Prefs; it is valid until another store
        // is set.
        store = owned.get();
        Engine::Prefs::SetStore(std::move(owned));
        SaveManager::SetService(std::make_shared<Services::PreferencesSaveService>());
    }
    void TearDown() override
    {
        // The service goes first, then the store it worked on; both are global and would otherwise
        // reach the next test.
        SaveManager::SetService(nullptr);
        Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
    }

    // Not owned. Tests use it to see or plant entries without going through the service.
    RecordingStore* store = nullptr;
    Engine::LogCapture log;
};

using Writes = std::vector<std::pair<std::string, PrefValue>>;

} // namespace

TEST_F(PreferencesSaveServiceTest, TheFirstSaveIndexesTheKeyAndASecondSaveWritesTheValueOnly)
{
    SaveManager::Save("LevelIndex", 3);
    // The comparison includes the order: value first, then count, slot number and slot name. A
    // save cut short after its first write therefore still has its value, and only the listing is
    // incomplete.
    EXPECT_EQ(
        store->writes,
        (Writes{{"LevelIndex", 3}, {"ss.keysCount", 1}, {"ss i.LevelIndex", 0}, {"ss.0", std::string("LevelIndex")}}));
    // Cleared so that the next comparison sees the second save alone.
    store->writes.clear();
    SaveManager::Save("LevelIndex", 4);
    EXPECT_EQ(store->writes, (Writes{{"LevelIndex", 4}}));
    EXPECT_EQ(SaveManager::Load("LevelIndex", 0), 4);
}

TEST_F(PreferencesSaveServiceTest, ValuesKeepTheirKindAndRecordsAreJsonText)
{
    TowersLayout layout{{{2, 0, 3}, {1, 1, 0}}};
    SaveManager::Save("Coins", 250);
    SaveManager::Save("Volume", 0.5f);
    SaveManager::Save("Name", "Прилив");
    SaveManager::Save("BoughtTowers", layout);
    SaveManager::Save("Empty", TowersLayout{});

    EXPECT_EQ(store->GetKind("Coins"), Engine::PrefKind::Int);
    EXPECT_EQ(store->GetKind("Volume"), Engine::PrefKind::Float);
    EXPECT_EQ(store->GetString("Name"), "Прилив");
    EXPECT_EQ(store->GetString("BoughtTowers"),
              R"({"_towers":[{"_level":2,"_indexX":0,"_indexY":3},{"_level":1,"_indexX":1,"_indexY":0}]})");
    // An empty list is written out as [], so the stored text is not empty and can be told from a
    // blank entry.
    EXPECT_EQ(store->GetString("Empty"), R"({"_towers":[]})");
    EXPECT_EQ(SaveManager::Load("BoughtTowers", TowersLayout{}), layout);
    EXPECT_EQ(SaveManager::Load("Name", ""), "Прилив");
    EXPECT_EQ(SaveManager::Load("Volume", 0.0f), 0.5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(PreferencesSaveServiceTest, LoadGivesTheDefaultForMissingEmptyForeignOrDamagedValues)
{
    TowersLayout fallback{{{9, 9, 9}}};
    store->SetString("EmptyText", "");
    store->SetString("Damaged", R"({"_towers":[{"_level":2,)");
    store->SetString("WrongField", R"({"_towers":[{"_level":"two"}]})");
    store->SetFloat("AFloat", 2.5f);

    EXPECT_EQ(SaveManager::Load("Missing", 7), 7);
    // The stored 2.5 is not cut down to 2; a value of another kind counts as no value.
    EXPECT_EQ(SaveManager::Load("AFloat", 7), 7);
    EXPECT_EQ(SaveManager::Load("EmptyText", 7), 7);
    EXPECT_EQ(SaveManager::Load("Missing", fallback), fallback);
    // Empty text gives the default for a record without a message, while the int read above logs a
    // warning; the counts below hold both to that.
    EXPECT_EQ(SaveManager::Load("EmptyText", fallback), fallback);
    EXPECT_EQ(SaveManager::Load("AFloat", fallback), fallback);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    // Two warnings: one from the int read and one from the record read.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'AFloat' holds a float"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'EmptyText' holds a text, not an int"), 1);

    EXPECT_EQ(SaveManager::Load("Damaged", fallback), fallback);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "'Damaged'"), 1);
    // 1e400 is beyond the range of a double, whose largest value is about 1.8e308. Column 23 in
    // the expected message is where the number begins.
    store->SetString("Overflow", R"({"_towers":[{"_level":1e400}]})");
    EXPECT_EQ(SaveManager::Load("Overflow", fallback), fallback);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "'Overflow' cannot be read (JSON data, line 1, column 23: number "
                                                 "overflow parsing '1e400')"),
              1);
    EXPECT_EQ(SaveManager::Load("WrongField", fallback), fallback);
    EXPECT_GE(log.Count(Engine::LogLevel::Error, "WrongField"), 1);
}

TEST_F(PreferencesSaveServiceTest, GetAllKeysAfterDeleteKey)
{
    SaveManager::Save("A", 1);
    SaveManager::Save("B", 2);
    EXPECT_EQ(SaveManager::GetAllKeys(), (std::vector<std::string>{"A", "B"}));

    SaveManager::DeleteKey("A");
    EXPECT_EQ(SaveManager::GetAllKeys(), (std::vector<std::string>{"B"}));
    EXPECT_FALSE(SaveManager::HasKey("A"));
    // Deleting does not shrink the index: the count stays 2 and slot 0 still names "A", but its
    // slot number becomes -1, which is what keeps it out of the list.
    EXPECT_EQ(store->GetInt("ss.keysCount"), 2);
    EXPECT_EQ(store->GetString("ss.0"), "A");
    EXPECT_EQ(store->GetInt("ss i.A"), -1);

    // Saved again, a deleted key takes back its slot.
    SaveManager::Save("A", 3);
    // The list follows slot order, not the order of saving, so "A" comes first again.
    EXPECT_EQ(SaveManager::GetAllKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(store->GetInt("ss.keysCount"), 2);
    EXPECT_EQ(store->GetInt("ss i.A"), 0);
}

TEST_F(PreferencesSaveServiceTest, DeleteAllRemovesEveryPreferenceAndTheIndexStartsAgain)
{
    // Written past the service, to show that DeleteAll clears the whole store and not just the
    // indexed keys.
    store->SetInt("Sound_Enabled", 1);
    SaveManager::Save("A", 1);
    SaveManager::Save("B", 2);
    SaveManager::DeleteAll();
    EXPECT_FALSE(store->HasKey("Sound_Enabled"));
    EXPECT_TRUE(SaveManager::GetAllKeys().empty());
    SaveManager::Save("C", 3);
    // The fallback of -5 keeps a missing entry from passing for slot 0.
    EXPECT_EQ(store->GetInt("ss i.C", -5), 0);
    EXPECT_EQ(store->GetString("ss.0"), "C");
}

TEST_F(PreferencesSaveServiceTest, LoadRawTellsTheStoredKind)
{
    store->SetInt("int", -1);
    store->SetInt("two", -2);
    store->SetFloat("float", -1.0f);
    store->SetFloat("half", 1.5f);
    store->SetString("text", "abc");
    struct Case {
        const char* key;
        const char* typeName;
        const char* text;
    };
    // A whole float prints without a decimal point, so "-1" alone does not show the kind and the
    // type name is compared too. A missing key reads as empty text.
    const Case cases[] = {
        {"int", "int", "-1"},     {"two", "int", "-2"},      {"float", "float", "-1"},
        {"half", "float", "1.5"}, {"text", "string", "abc"}, {"missing", "string", ""},
    };
    auto& service = SaveManager::Service();
    for (const Case& c : cases) {
        EXPECT_EQ(service.LoadRaw(c.key).typeName, c.typeName) << c.key;
        EXPECT_EQ(SaveManager::LoadRaw(c.key), c.text) << c.key;
    }
}

TEST_F(PreferencesSaveServiceTest, SaveRawStoresTheTextAsIntFloatOrText)
{
    using Keelhart::Modules::Utils::Serialization::UntypedValue;
    struct Case {
        UntypedValue value;
        PrefValue stored;
    };
    // Text that reads fully as an int is stored as an int, otherwise as a float if it is a finite
    // number, otherwise unchanged. "1,5" stays text because the comma is not a decimal point, and
    // "nan" stays text although some parsers accept it.
    const Case cases[] = {
        {{"string", "42"}, 42},
        {{"string", "-7"}, -7},
        {{"string", "1.5"}, 1.5f},
        {{"string", "1e3"}, 1000.0f},
        {{"string", "abc"}, std::string("abc")},
        {{"string", "1,5"}, std::string("1,5")},
        {{"string", "nan"}, std::string("nan")},
        {{"string", ""}, std::string()},
        {{"int", 5}, 5},
        {{"float", 0.25}, 0.25f},
        {{"bool", true}, std::string("True")},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string key = "raw" + std::to_string(i);
        SaveManager::SaveRaw(key, cases[i].value);
        EXPECT_EQ(store->Read(key), cases[i].stored) << cases[i].value.ToText();
    }
    // SaveRaw writes the value but no index entries, so raw keys are not listed.
    EXPECT_TRUE(SaveManager::GetAllKeys().empty());
}

TEST_F(PreferencesSaveServiceTest, AValueOfAnotherKindGivesTheDefaultWithAWarningNamingTheKey)
{
    store->SetInt("Name", 41);
    store->SetString("Coins", "41");
    store->SetInt("BoughtTowers", 41);
    struct Case {
        const char* key;
        std::function<bool()> readsTheDefault;
    };
    // The text "41" is not converted for a number read, as an int or as a float, and the int 41 is
    // not turned into text or a record.
    const Case cases[] = {
        {"Name", [] { return SaveManager::Load("Name", "none") == "none"; }},
        {"Coins", [] { return SaveManager::Load("Coins", 7) == 7; }},
        {"Coins", [] { return SaveManager::Load("Coins", 0.5f) == 0.5f; }},
        {"BoughtTowers", [] { return SaveManager::Load("BoughtTowers", TowersLayout{}) == TowersLayout{}; }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since "Coins" appears twice and each read must log exactly one
        // warning.
        log.Clear();
        EXPECT_TRUE(c.readsTheDefault()) << c.key;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'" + std::string(c.key) + "' holds"), 1) << c.key;
    }
    EXPECT_EQ(store->GetKind("Name"), Engine::PrefKind::Int) << "reading leaves the stored value alone";
}

TEST_F(PreferencesSaveServiceTest, AStoredIntOutsideTheIntRangeGivesTheDefaultWithAnErrorNamingTheKey)
{
    store->Write("LevelIndex", std::int64_t{1} << 40);
    // Cut to 32 bits this value would be 3, the same as the default used below, so the error count
    // is what shows that it was refused.
    store->Write("Low", -(std::int64_t{1} << 40) + 3);
    EXPECT_EQ(SaveManager::Load("LevelIndex", 3), 3);
    EXPECT_EQ(SaveManager::Load("Low", 3), 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "'LevelIndex' holds 1099511627776"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "'Low'"), 1);
    // LoadRaw gives the full 64-bit number, because it is not bound to the range of an int.
    EXPECT_EQ(SaveManager::LoadRaw("LevelIndex"), "1099511627776");
}

TEST_F(PreferencesSaveServiceTest, AKeyWhoseSlotEntryIsMissingIsListedAgainOnItsNextSave)
{
    // A save cut short: the count and "ss i.B" were written, "ss.1" was not.
    SaveManager::Save("A", 1);
    // Planted directly in the store, since a save through the service would also write the missing
    // slot name.
    store->SetInt("B", 2);
    store->SetInt("ss.keysCount", 2);
    store->SetInt("ss i.B", 1);
    // Slot 1 is counted but has no name, so the listing passes over it without a warning.
    EXPECT_EQ(SaveManager::GetAllKeys(), (std::vector<std::string>{"A"}));

    SaveManager::Save("B", 3);
    EXPECT_EQ(SaveManager::GetAllKeys(), (std::vector<std::string>{"A", "B"}));
    store->writes.clear();
    SaveManager::Save("B", 4);
    // With all three entries in place, a save goes back to a single write.
    EXPECT_EQ(store->writes, (Writes{{"B", 4}})) << "a listed key is not indexed again";
    EXPECT_EQ(SaveManager::GetAllKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(PreferencesSaveServiceTest, AKeyCountThatCannotGrowIsRefusedWithAWarningAndNeverWraps)
{
    // The first count is the largest 32-bit int, where adding one would overflow; the second is
    // negative and cannot be a number of slots.
    for (int count : {2147483647, -3}) {
        store->DeleteAll();
        store->SetInt("ss.keysCount", count);
        log.Clear();
        // Save still returns true, because the value is stored; what the key loses is its place in
        // the index.
        EXPECT_TRUE(SaveManager::Save("LevelIndex", 5));
        EXPECT_EQ(SaveManager::Load("LevelIndex", 0), 5) << "the value is saved";
        EXPECT_EQ(store->GetInt("ss.keysCount"), count);
        EXPECT_FALSE(store->HasKey("ss i.LevelIndex"));
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'ss.keysCount' holds " + std::to_string(count)), 1);
    }
}
