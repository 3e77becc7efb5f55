// towers_grid_handler.h: the tank's grid of tower cells: placing, moving, merging and saving.
//
// - Cells are numbered column by column: cell i has IndexX = i / _height, IndexY = i % _height.
// - Spawn (a bought tower) takes a random free cell, starts the tower shooting and saves; when it
//   takes the last free cell HaveFreeSpot(false) fires first.
// - TryChangeTowerPlace moves a dragged tower to an empty cell, or merges it into a tower of the
//   same level below the highest (HaveFreeSpot(true)); the layout is saved after each change and
//   after every level change of a tower on the grid.
// - When disabled (the level goes away) every tower on it goes back to its pool.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"
#include "gameplay/towers/tower_cell.h"
#include "gameplay/towers/towers_in_game.h"

#include <vector>

namespace Keelhart::Tidewall::Runtime::Towers {

class Tower;

class TowersGridHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(TowersGridHandler, ::Engine::Behaviour)
public:
    ::Engine::Event<::Engine::Transform&> Placed; ///< declared; nothing fires it
    ::Engine::Event<Tower&> OnTowerRemoved;
    ::Engine::Event<bool> HaveFreeSpot;

    /// The transforms of every cell, in cell order.
    std::vector<::Engine::Transform*> Cells() const;
    std::vector<TowerCell*> GetCellsAll() const;
    std::vector<TowerCell*> GetFreeCells() const;
    /// The towers on the grid, in cell order.
    std::vector<Tower*> GetTowers() const;
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    void CheckFreeSpots();
    void Spawn(Tower& tower);
    void BoughtTowerSpawn(Tower& tower, int indexX, int indexY);
    bool TryChangeTowerPlace(::Engine::Transform& towerTransform, ::Engine::Transform& newCellTransform);
    void SaveTowers();
    void StartShooting();
    void StopShooting();

    static void Bind(::Engine::TypeBuilder<TowersGridHandler>& type);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void TowerLevelChanged(Tower& tower);

    std::vector<::Engine::Ref<TowerCell>> _cells;
    int _width = 4;
    int _height = 4;
    ::Engine::Ref<TowersInGame> _towersInGame;
};

} // namespace Keelhart::Tidewall::Runtime::Towers
