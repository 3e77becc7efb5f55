// A child process sets preferences in a loop and is killed with SIGKILL at random moments; every key
// must then hold the value of its last committed set, or of the set that was under way.
#include "engine/prefs/sqlite_prefs_store.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "support/kill_harness.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

constexpr int KeysPerKind = 7;
constexpr long StepsPerChild = 20000;

// Step i sets one key of kind i % 3; texts vary in length so that some sets span many pages.
std::string KeyOf(long step)
{
    static const char* kinds[] = {"int.", "float.", "text."};
    return kinds[step % 3] + std::to_string((step / 3) % KeysPerKind);
}

PrefValue ValueOf(long step)
{
    switch (step % 3) {
    case 0:
        return static_cast<int>(step);
    case 1:
        return static_cast<float>(step) + 0.5f;
    default: {
        std::string text = std::to_string(step) + ":";
        text.append(static_cast<size_t>((step * 7919) % 6000), static_cast<char>('a' + step % 26));
        return text;
    }
    }
}

} // namespace

// A continuing store is killed again and again; a fresh store (a new file each round) is killed
// while it is created and during its first sets.
class SqlitePrefsStoreCrash : public ::testing::TestWithParam<bool> {};

TEST_P(SqlitePrefsStoreCrash, EveryKeyHoldsItsOldOrItsNewValueAfterAKill)
{
    const bool fresh = GetParam();
    TempFolder folder;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfter(fresh ? 0 : 1, fresh ? 40 : 400);

    long next = 0;
    long progress = 0;
    for (int round = 0; round < 25; ++round) {
        std::filesystem::path file =
            folder.path / (fresh ? "prefs" + std::to_string(round) + ".sqlite" : "prefs.sqlite");
        long last = RunAndKill(next, killAfter(random), [&](long first, const KillReport& report) {
            std::string error;
            auto store = SqlitePrefsStore::Open(file, error);
            if (!store) ::_exit(5);
            for (long step = first; step < first + StepsPerChild; ++step) {
                if (!store->Write(KeyOf(step), ValueOf(step))) ::_exit(6);
                report(step);
            }
        });

        // Newest committed step per key; the step after `last` may or may not have landed.
        std::map<std::string, long> committed;
        for (long step = std::max(0L, last - 3 * KeysPerKind); step <= last; ++step)
            committed[KeyOf(step)] = step;
        std::string error;
        auto store = SqlitePrefsStore::Open(file, error);
        ASSERT_TRUE(store) << "round " << round << ": " << error;
        for (long slot = 0; slot < 3 * KeysPerKind; ++slot) {
            std::string key = KeyOf(slot);
            auto value = store->Read(key);
            auto found = committed.find(key);
            std::optional<PrefValue> old =
                found != committed.end() ? std::optional(ValueOf(found->second)) : std::nullopt;
            bool isNew = KeyOf(last + 1) == key && value == ValueOf(last + 1);
            EXPECT_TRUE(value == old || isNew) << "round " << round << ", key " << key << " after step " << last;
        }
        progress += last + 1 - next;
        next = fresh ? 0 : last + 1;
    }
    EXPECT_GT(progress, 25) << "the children made no progress";
}

INSTANTIATE_TEST_SUITE_P(Starts, SqlitePrefsStoreCrash, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& start) {
                             return start.param ? "FreshStore" : "ContinuingStore";
                         });
