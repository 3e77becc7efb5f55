// towers_data.h: the towers a player has bought and where they stand on the grid.
//
// Stored under "BoughtTowers" as the JSON of a BoughtTowersSavingArray, members in this order:
//   {"_towers":[{"_level":2,"_indexX":0,"_indexY":3},{"_level":1,"_indexX":1,"_indexY":0}]}
// The entries follow the grid's cell order; an empty layout is {"_towers":[]}. "SpawnedCount"
// counts every tower bought so far (it sets the price).
//
// - Values are cached per process and written through on every change, like ProgressData.
// - The stored layout is player data: GetBoughtTowers(width, height, levelCount) hands out only the
//   entries that name a cell of that grid and a level from 1 to levelCount, each cell once; every
//   other entry is skipped with a warning.
// Sections: TowerCellData, BoughtTowersSavingArray, TowersData
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::Data::Towers {

struct TowerCellData {
    int _level = 0;
    int _indexX = 0;
    int _indexY = 0;
    bool operator==(const TowerCellData&) const = default;
    static void Bind(::Engine::TypeBuilder<TowerCellData>& type);
};

struct BoughtTowersSavingArray {
    std::vector<TowerCellData> _towers;
    bool operator==(const BoughtTowersSavingArray&) const = default;
    static void Bind(::Engine::TypeBuilder<BoughtTowersSavingArray>& type);
};

/// A grid cell as TowersData::Save reads it: the level of its tower and its indexes.
template <class Cell>
concept TowerCellView = requires(const Cell& cell)
{
    {
        cell.GetLevel()
        } -> std::convertible_to<int>;
    {
        cell.IndexX
        } -> std::convertible_to<int>;
    {
        cell.IndexY
        } -> std::convertible_to<int>;
};

class TowersData {
public:
    static constexpr std::string_view SpawnedCountKey = "SpawnedCount";
    static constexpr std::string_view BoughtTowersKey = "BoughtTowers";
    static constexpr int DefaultSpawnedCount = 0;
    /// The layout of a fresh install: no towers.
    static const BoughtTowersSavingArray& DefaultBoughtTowers();

    static int GetSpawnedCount();
    static void SetSpawnedCount(int value);

    /// The stored layout as it is.
    static const std::vector<TowerCellData>& GetBoughtTowers();
    static void SetBoughtTowers(std::vector<TowerCellData> towers);
    /// The stored entries a grid of width × height cells with levels 1 … levelCount can hold, in
    /// order; an entry outside the grid, with another level, or on a cell already taken is skipped
    /// with a warning.
    static std::vector<TowerCellData> GetBoughtTowers(int width, int height, int levelCount);

    /// Rewrites the layout from the cells (pointers or references to cells holding a tower), in
    /// their order: one entry per cell with its tower's level and its indexes.
    template <class Cells> static void Save(const Cells& towersCells)
    {
        std::vector<TowerCellData> towers;
        for (const auto& entry : towersCells) {
            const auto& cell = Deref(entry);
            towers.push_back(
                {static_cast<int>(cell.GetLevel()), static_cast<int>(cell.IndexX), static_cast<int>(cell.IndexY)});
        }
        SetBoughtTowers(std::move(towers));
    }

    /// Drops the cached copies, as a new process would start (tests).
    static void ForgetCache();

private:
    template <class E> static const auto& Deref(const E& entry)
    {
        if constexpr (std::is_pointer_v<E>) {
            static_assert(TowerCellView<std::remove_cvref_t<decltype(*entry)>>);
            return *entry;
        } else {
            static_assert(TowerCellView<E>);
            return entry;
        }
    }
};

} // namespace Keelhart::Tidewall::Runtime::Data::Towers
