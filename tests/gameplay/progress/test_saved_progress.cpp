/*
 * Checks that saved progress survives a restart, keeps its stored form and copes with bad stored
 * data. Values go in through the setters or straight into Prefs and are read back through the
 * getters. The progress classes keep in memory what they have read, so once a value has been read,
 * a change made directly in Prefs shows only after ForgetSavedProgress, which stands in for a
 * restart. Integers are driven from tables, the tower layout is compared as exact JSON text, and
 * the last tests store entries and counts that have to be refused.
 */
#include "engine/prefs/prefs.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"

#include <climits>
#include <functional>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime::Data;
using namespace Keelhart::Tidewall::Runtime::Data::Towers;

namespace {

using SavedProgressTest = GameTest;

// What TowersData::Save reads from a grid cell.
struct FakeCell {
    // The tests fill this by position, so the order must stay: {2, 0, 3} is level 2 at cell 0, 3.
    int level = 1;
    int IndexX = 0;
    int IndexY = 0;
    int GetLevel() const { return level; }
};

struct IntValue {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> set;
    int fresh;
};

// A row here puts a value through both the first-launch and the restart test. The upgrades start
// at 1, the others at 0.
const IntValue IntValues[] = {
    {"CurrentWave", &ProgressData::GetCurrentWave, &ProgressData::SetCurrentWave, 0},
    {"WaveDistance", &ProgressData::GetWaveDistance, &ProgressData::SetWaveDistance, 0},
    {"RecordDistance", &ProgressData::GetRecordDistance, &ProgressData::SetRecordDistance, 0},
    {"DamageUpgrade", &UpgradesData::GetDamageUpgrade, &UpgradesData::SetDamageUpgrade, 1},
    {"TowersLevelUpgrade", &UpgradesData::GetTowersLevelUpgrade, &UpgradesData::SetTowersLevelUpgrade, 1},
    {"TankUpgrade", &UpgradesData::GetTankUpgrade, &UpgradesData::SetTankUpgrade, 1},
    {"SpawnedCount", &TowersData::GetSpawnedCount, &TowersData::SetSpawnedCount, 0},
};

} // namespace

TEST_F(SavedProgressTest, AFirstLaunchStartsAtLevelOneWithNoTowers)
{
    for (const IntValue& value : IntValues)
        EXPECT_EQ(value.get(), value.fresh) << value.key;
    // The level is the wave plus one, so wave 0 already reads as level 1.
    EXPECT_EQ(ProgressData::GetCurrentLevel(), 1);
    EXPECT_TRUE(TowersData::GetBoughtTowers().empty());
    for (const IntValue& value : IntValues)
        EXPECT_FALSE(Prefs::HasKey(value.key)) << value.key << ": reading must not write";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SavedProgressTest, EveryValueIsWrittenThroughUnderItsKeyAndComesBackAfterARestart)
{
    // The values count up from 7 to 13, so they differ from one another and from the fresh values;
    // two accessors sharing a key would show up.
    int next = 7;
    for (const IntValue& value : IntValues) {
        // Reading first puts the old value in memory, so the set has to replace that as well as
        // the stored one.
        value.get();
        value.set(next);
        EXPECT_EQ(value.get(), next) << value.key;
        EXPECT_EQ(Prefs::Store().GetKind(value.key), PrefKind::Int) << value.key;
        // The default of -1 is never one of the written values, so a missing key cannot pass.
        EXPECT_EQ(Prefs::GetInt(value.key, -1), next) << value.key;
        ++next;
    }
    ForgetSavedProgress();
    next = 7;
    for (const IntValue& value : IntValues)
        EXPECT_EQ(value.get(), next++) << value.key;
}

TEST_F(SavedProgressTest, ValuesAreReadOncePerProcess)
{
    Prefs::SetInt("CurrentWave", 4);
    EXPECT_EQ(ProgressData::GetCurrentWave(), 4);
    Prefs::SetInt("CurrentWave", 9);
    EXPECT_EQ(ProgressData::GetCurrentWave(), 4);
    ForgetSavedProgress();
    EXPECT_EQ(ProgressData::GetCurrentWave(), 9);
}

TEST_F(SavedProgressTest, TheLevelFollowsAWaveWrittenJustBefore)
{
    ProgressData::SetCurrentWave(5);
    EXPECT_EQ(ProgressData::GetCurrentLevel(), 6);
    ProgressData::SetCurrentWave(6);
    EXPECT_EQ(ProgressData::GetCurrentLevel(), 7);
}

TEST_F(SavedProgressTest, BoughtTowersAreStoredAsTheirJsonTextAndComeBackAfterARestart)
{
    std::vector<FakeCell> cells{{2, 0, 3}, {1, 1, 0}};
    TowersData::Save(cells);
    TowersData::SetSpawnedCount(2);
    EXPECT_EQ(Prefs::GetString("BoughtTowers"),
              R"({"_towers":[{"_level":2,"_indexX":0,"_indexY":3},{"_level":1,"_indexX":1,"_indexY":0}]})");

    ForgetSavedProgress();
    EXPECT_EQ(TowersData::GetSpawnedCount(), 2);
    std::vector<TowerCellData> expected{{2, 0, 3}, {1, 1, 0}};
    EXPECT_EQ(TowersData::GetBoughtTowers(), expected);

    // A merge: the dragged tower leaves, the target's level rises.
    FakeCell merged{3, 1, 0};
    // Save takes a list of pointers to cells as well as a list of cells.
    std::vector<const FakeCell*> remaining{&merged};
    TowersData::Save(remaining);
    EXPECT_EQ(Prefs::GetString("BoughtTowers"), R"({"_towers":[{"_level":3,"_indexX":1,"_indexY":0}]})");
    EXPECT_EQ(TowersData::GetBoughtTowers(), (std::vector<TowerCellData>{{3, 1, 0}}));

    TowersData::Save(std::vector<FakeCell>{});
    EXPECT_EQ(Prefs::GetString("BoughtTowers"), R"({"_towers":[]})");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SavedProgressTest, AnEmptyOrDamagedLayoutGivesNoTowers)
{
    // The second text breaks off inside an entry; the third is well-formed JSON with a word where
    // the level number belongs.
    for (const char* stored : {"", R"({"_towers":[{"_level":2,)", R"({"_towers":[{"_level":"two"}]})"}) {
        Prefs::SetString("BoughtTowers", stored);
        ForgetSavedProgress();
        EXPECT_TRUE(TowersData::GetBoughtTowers().empty()) << stored;
    }
}

TEST_F(SavedProgressTest, LayoutEntriesTheGridCannotHoldAreSkippedWithAWarning)
{
    Prefs::SetString("BoughtTowers", R"({"_towers":[)"
                                     R"({"_level":2,"_indexX":0,"_indexY":3},)"
                                     R"({"_level":1,"_indexX":4,"_indexY":0},)"
                                     R"({"_level":1,"_indexX":0,"_indexY":-1},)"
                                     R"({"_level":0,"_indexX":1,"_indexY":1},)"
                                     R"({"_level":9,"_indexX":1,"_indexY":2},)"
                                     R"({"_level":3,"_indexX":0,"_indexY":3},)"
                                     R"({"_level":6,"_indexX":3,"_indexY":3}]})");
    // The limits are 4 by 4 cells and tower level 6. Entries count from 0: entry 1 has X 4 and
    // entry 2 has Y -1, both outside 0 to 3; levels 0 and 9 lie outside 1 to 6; entry 5 names the
    // cell that entry 0 already holds. That drops 5 of 7.
    std::vector<TowerCellData> kept = TowersData::GetBoughtTowers(4, 4, 6);
    EXPECT_EQ(kept, (std::vector<TowerCellData>{{2, 0, 3}, {6, 3, 3}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "BoughtTowers: entry"), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "entry 1 (level 1 at 4, 0) is skipped: no such cell"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "entry 4 (level 9 at 1, 2) is skipped: no such tower level"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "entry 5 (level 3 at 0, 3) is skipped: the cell is taken"), 1);
    EXPECT_EQ(TowersData::GetBoughtTowers().size(), 7u) << "the stored layout itself is left alone";
}

TEST_F(SavedProgressTest, ACountAtTheIntMaximumIsRefusedWithAWarningNamingItsKeyNeverWrapped)
{
    using Keelhart::Core::Runtime::Levels::LevelManager;
    struct Count {
        std::string key;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    const Count counts[] = {
        {"CurrentWave", &ProgressData::GetCurrentWave, &ProgressData::SetCurrentWave},
        {"SpawnedCount", &TowersData::GetSpawnedCount, &TowersData::SetSpawnedCount},
        {"LevelIndex", &LevelManager::GetLevelIndex, &LevelManager::SetLevelIndex},
        {"RealLevelIndex", &LevelManager::GetLastOpenedLevelIndex, &LevelManager::SetLastOpenedLevelIndex},
        {GlobalParameters::AttemptCountKey(), &GlobalParameters::GetAttemptCount, &GlobalParameters::SetAttemptCount},
    };
    for (const Count& count : counts) {
        // INT_MAX is stored directly, since the setter would refuse it. It then reads as 0 with a
        // warning, which leaves room to add one without overflow.
        Prefs::SetInt(count.key, INT_MAX);
        ForgetSavedProgress();
        LevelManager::ResetForTests();
        log.Clear();
        EXPECT_EQ(count.get(), 0) << count.key;
        EXPECT_EQ(log.Count(LogLevel::Warning, "'" + count.key + "' holds 2147483647"), 1) << count.key;

        // INT_MAX - 1 is the largest count the setters take. Adding 1 gives INT_MAX, which still
        // fits an int, so the refusal is what is tested and not an overflow in the test.
        count.set(INT_MAX - 1);
        count.set(count.get() + 1);
        EXPECT_EQ(count.get(), INT_MAX - 1) << count.key << ": one more than the maximum is refused";
        EXPECT_EQ(Prefs::GetInt(count.key), INT_MAX - 1) << count.key;
        EXPECT_EQ(log.Count(LogLevel::Warning, "'" + count.key + "' cannot reach 2147483647"), 1) << count.key;
    }
    // Wave plus one would overflow here; the refused wave reads as 0, which gives level 1.
    Prefs::SetInt("CurrentWave", INT_MAX);
    ForgetSavedProgress();
    EXPECT_EQ(ProgressData::GetCurrentLevel(), 1);
}
