// progress_data.h: the run progress and the upgrade levels a player keeps between runs.
//
// - Every value is read through SaveManager once per process and cached; every write goes to the
//   cache and to the store at once (saved_value.h). Nothing here is reset when a run is lost.
// - CurrentWave: levels won over all runs. CurrentLevel = CurrentWave + 1 (flag, rewards, tracking).
// - WaveDistance: the run distance of the last won level + 16; the next run starts 2 before it.
// - RecordDistance: the best run distance.
// - The upgrade levels start at 1; only TowersLevelUpgrade is read by the game.
// Sections: ProgressData, UpgradesData
#pragma once

#include <string_view>

namespace Keelhart::Tidewall::Runtime::Data {

class ProgressData {
public:
    static constexpr std::string_view CurrentWaveKey = "CurrentWave";
    static constexpr std::string_view WaveDistanceKey = "WaveDistance";
    static constexpr std::string_view RecordDistanceKey = "RecordDistance";
    static constexpr int DefaultCurrentWave = 0;
    static constexpr int DefaultWaveDistance = 0;
    static constexpr int DefaultRecordDistance = 0;

    static int GetCurrentWave();
    static void SetCurrentWave(int value);
    static int GetWaveDistance();
    static void SetWaveDistance(int value);
    static int GetRecordDistance();
    static void SetRecordDistance(int value);
    /// CurrentWave + 1.
    static int GetCurrentLevel() { return GetCurrentWave() + 1; }

    /// Drops the cached copies, as a new process would start (tests).
    static void ForgetCache();
};

class UpgradesData {
public:
    static constexpr std::string_view DamageUpgradeKey = "DamageUpgrade";
    static constexpr std::string_view TowersLevelUpgradeKey = "TowersLevelUpgrade";
    static constexpr std::string_view TankUpgradeKey = "TankUpgrade";
    static constexpr int DefaultDamageUpgrade = 1;
    static constexpr int DefaultTowerLevelUpgrade = 1;
    static constexpr int DefaultTankUpgrade = 1;

    static int GetDamageUpgrade();
    static void SetDamageUpgrade(int value);
    static int GetTowersLevelUpgrade();
    static void SetTowersLevelUpgrade(int value);
    static int GetTankUpgrade();
    static void SetTankUpgrade(int value);

    /// Drops the cached copies, as a new process would start (tests).
    static void ForgetCache();
};

} // namespace Keelhart::Tidewall::Runtime::Data
