/*
 * Keeps each saved progress number in a function-local static and routes the public getters and
 * setters to it. A getter asks for the static, which loads from the store on first use and then
 * answers from its cached copy; a setter goes through the same object, so readers see the new
 * number at once. The two ForgetCache functions mark the copies unloaded, and the next read goes
 * back to the store.
 */
#include "gameplay/progress/progress_data.h"

#include "gameplay/progress/saved_value.h"

namespace Keelhart::Tidewall::Runtime::Data {
namespace {

// Returns SavedCount& and not its base type: Get and Set are not virtual, so through a
// SavedValue<int>& the plain load and save would run and the counter checks would be skipped.
SavedCount& CurrentWave()
{
    static SavedCount value(ProgressData::CurrentWaveKey, ProgressData::DefaultCurrentWave);
    return value;
}
SavedValue<int>& WaveDistance()
{
    static SavedValue<int> value(ProgressData::WaveDistanceKey, ProgressData::DefaultWaveDistance);
    return value;
}
SavedValue<int>& RecordDistance()
{
    static SavedValue<int> value(ProgressData::RecordDistanceKey, ProgressData::DefaultRecordDistance);
    return value;
}
SavedValue<int>& DamageUpgrade()
{
    static SavedValue<int> value(UpgradesData::DamageUpgradeKey, UpgradesData::DefaultDamageUpgrade);
    return value;
}
SavedValue<int>& TowersLevelUpgrade()
{
    static SavedValue<int> value(UpgradesData::TowersLevelUpgradeKey, UpgradesData::DefaultTowerLevelUpgrade);
    return value;
}
SavedValue<int>& TankUpgrade()
{
    static SavedValue<int> value(UpgradesData::TankUpgradeKey, UpgradesData::DefaultTankUpgrade);
    return value;
}

} // namespace

int ProgressData::GetCurrentWave()
{
    return CurrentWave().Get();
}
void ProgressData::SetCurrentWave(int value)
{
    CurrentWave().Set(value);
}
int ProgressData::GetWaveDistance()
{
    return WaveDistance().Get();
}
void ProgressData::SetWaveDistance(int value)
{
    WaveDistance().Set(value);
}
int ProgressData::GetRecordDistance()
{
    return RecordDistance().Get();
}
void ProgressData::SetRecordDistance(int value)
{
    RecordDistance().Set(value);
}

void ProgressData::ForgetCache()
{
    // Stored numbers stay. With 7 saved, the copy drops to 0 and is marked unloaded, and the next
    // read loads 7.
    CurrentWave().Forget();
    WaveDistance().Forget();
    RecordDistance().Forget();
}

int UpgradesData::GetDamageUpgrade()
{
    return DamageUpgrade().Get();
}
void UpgradesData::SetDamageUpgrade(int value)
{
    DamageUpgrade().Set(value);
}
int UpgradesData::GetTowersLevelUpgrade()
{
    return TowersLevelUpgrade().Get();
}
void UpgradesData::SetTowersLevelUpgrade(int value)
{
    TowersLevelUpgrade().Set(value);
}
int UpgradesData::GetTankUpgrade()
{
    return TankUpgrade().Get();
}
void UpgradesData::SetTankUpgrade(int value)
{
    TankUpgrade().Set(value);
}

void UpgradesData::ForgetCache()
{
    DamageUpgrade().Forget();
    TowersLevelUpgrade().Forget();
    TankUpgrade().Forget();
}

} // namespace Keelhart::Tidewall::Runtime::Data
