// A child process saves new keys into a fresh preference file and is killed with SIGKILL at random
// moments, often between the writes of a key's index entries. Saving each key that landed once more
// must list every one of them.
#include "engine/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "services/save/preferences_save_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/kill_harness.h"
#include "support/temp_folder.h"

using namespace Keelhart::Modules::Saving::Runtime;

namespace {

std::string KeyOf(long step)
{
    return "Key." + std::to_string(step);
}

} // namespace

TEST(PreferencesSaveServiceCrash, EveryKeySavedAgainAfterAKillIsListed)
{
    TempFolder folder;
    Engine::LogCapture log;
    std::mt19937 random(4242);
    // Kept short so that many kills fall among the first saves.
    std::uniform_int_distribution<int> killAfter(0, 6);
    std::uniform_int_distribution<long> spin(0, 100000);
    long landed = 0;
    for (int round = 0; round < 40; ++round) {
        // With a new file each round every key is saved for the first time, which is the case that
        // writes index entries as well as the value.
        std::filesystem::path file = folder.path / ("prefs" + std::to_string(round) + ".sqlite");
        long last = RunAndKill(
            0, killAfter(random),
            [&](long first, const KillReport& report) {
                std::string error;
                // Opened inside the child, because an SQLite connection must not be carried across
                // a fork.
                auto store = Engine::SqlitePrefsStore::Open(file, error);
                // A different exit code from the failed save below tells the two causes apart.
                if (!store) ::_exit(5);
                Engine::Prefs::SetStore(std::move(store));
                Services::PreferencesSaveService service;
                for (long step = first; step < first + 1000; ++step) {
                    if (!service.Save(KeyOf(step), static_cast<int>(step))) ::_exit(6);
                    report(step);
                }
            },
            spin(random));

        std::string error;
        auto store = Engine::SqlitePrefsStore::Open(file, error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        Engine::Prefs::SetStore(std::move(store));
        Services::PreferencesSaveService service;
        std::vector<std::string> expected;
        // Goes one step past the last reported one, because that save may have landed before the
        // kill stopped its report.
        for (long step = 0; step <= last + 1; ++step) {
            if (!service.HasKey(KeyOf(step))) {
                // Only step last + 1 may be absent; a gap at or below `last` means a reported save
                // did not survive.
                EXPECT_GT(step, last) << "round " << round << ": a committed save is lost";
                continue;
            }
            EXPECT_EQ(service.Load(KeyOf(step), -1), step) << "round " << round;
            // Saving again is what completes an index entry the kill cut short, so it has to come
            // before GetAllKeys.
            EXPECT_TRUE(service.Save(KeyOf(step), static_cast<int>(step)));
            expected.push_back(KeyOf(step));
        }
        std::vector<std::string> listed = service.GetAllKeys();
        // Both lists are sorted as text, where "Key.10" comes before "Key.2", so that slot order
        // does not matter.
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected) << "round " << round << " after step " << last;
        landed += static_cast<long>(expected.size());
        // Replaces the SQLite store before the next round starts its child, so that the child does
        // not inherit an open connection.
        Engine::Prefs::SetStore(std::make_unique<Engine::MemoryPrefsStore>());
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    // Asks for more than one key per round on average, so that rounds without a single save cannot
    // pass unnoticed.
    EXPECT_GT(landed, 40) << "the children made no progress";
}
