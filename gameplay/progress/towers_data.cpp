/*
 * Holds the saved tower layout and the count of spawned towers, both behind function-local statics
 * that load on first use. The filtered read builds on the plain one and copies out the entries
 * that fit a given grid, leaving the stored layout untouched.
 */
#include "gameplay/progress/towers_data.h"

#include "engine/log.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "gameplay/progress/saved_value.h"

#include <set>
#include <utility>

namespace Keelhart::Tidewall::Runtime::Data::Towers {
namespace {

SavedCount& SpawnedCount()
{
    static SavedCount value(TowersData::SpawnedCountKey, TowersData::DefaultSpawnedCount);
    return value;
}
SavedValue<BoughtTowersSavingArray>& BoughtTowers()
{
    // The fallback is copied into the static once, so a missing key gives an empty layout.
    static SavedValue<BoughtTowersSavingArray> value(TowersData::BoughtTowersKey, TowersData::DefaultBoughtTowers());
    return value;
}

void Skip(size_t index, const TowerCellData& entry, std::string_view reason)
{
    Engine::Log::Warning(Engine::Text::Format("BoughtTowers: entry {0} (level {1} at {2}, {3}) is skipped: {4}",
                                              static_cast<int>(index), entry._level, entry._indexX, entry._indexY,
                                              reason));
}

} // namespace

void TowerCellData::Bind(::Engine::TypeBuilder<TowerCellData>& type)
{
    // These names are the JSON keys of a stored layout; a changed string no longer matches layouts
    // saved before.
    type.Field("_level", &TowerCellData::_level)
        .Field("_indexX", &TowerCellData::_indexX)
        .Field("_indexY", &TowerCellData::_indexY);
}

void BoughtTowersSavingArray::Bind(::Engine::TypeBuilder<BoughtTowersSavingArray>& type)
{
    type.Field("_towers", &BoughtTowersSavingArray::_towers);
}

const BoughtTowersSavingArray& TowersData::DefaultBoughtTowers()
{
    static const BoughtTowersSavingArray empty;
    return empty;
}

int TowersData::GetSpawnedCount()
{
    return SpawnedCount().Get();
}
void TowersData::SetSpawnedCount(int value)
{
    SpawnedCount().Set(value);
}

const std::vector<TowerCellData>& TowersData::GetBoughtTowers()
{
    // Refers into the cached copy, so its contents change with the next SetBoughtTowers or
    // ForgetCache.
    return BoughtTowers().Get()._towers;
}

void TowersData::SetBoughtTowers(std::vector<TowerCellData> towers)
{
    BoughtTowers().Set(BoughtTowersSavingArray{std::move(towers)});
}

std::vector<TowerCellData> TowersData::GetBoughtTowers(int width, int height, int levelCount)
{
    std::vector<TowerCellData> result;
    std::set<std::pair<int, int>> taken;
    const std::vector<TowerCellData>& stored = GetBoughtTowers();
    for (size_t i = 0; i < stored.size(); ++i) {
        const TowerCellData& entry = stored[i];
        // The cell is claimed last, so a rejected entry never blocks a good one. On a 3 by 4 grid
        // with 5 levels, level 9 at (0, 3) is skipped, a following level 2 at (0, 3) is kept, and
        // a third entry there is skipped as taken.
        if (entry._indexX < 0 || entry._indexX >= width || entry._indexY < 0 || entry._indexY >= height)
            Skip(i, entry, "no such cell");
        else if (entry._level < 1 || entry._level > levelCount)
            Skip(i, entry, "no such tower level");
        else if (!taken.insert({entry._indexX, entry._indexY}).second)
            Skip(i, entry, "the cell is taken");
        else
            result.push_back(entry);
    }
    return result;
}

void TowersData::ForgetCache()
{
    SpawnedCount().Forget();
    BoughtTowers().Forget();
}

} // namespace Keelhart::Tidewall::Runtime::Data::Towers
