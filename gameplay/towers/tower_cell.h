// tower_cell.h: one cell of the tank's grid and the tower standing on it.
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace Engine {
class Rigidbody;
}

namespace Keelhart::Tidewall::Runtime::Towers {

class Tower;

class TowerCell final : public ::Engine::Behaviour {
    ENG_OBJECT(TowerCell, ::Engine::Behaviour)
public:
    int IndexX = 0;
    int IndexY = 0;

    bool HasTower() const { return GetTower() != nullptr; }
    /// The tower on the cell; null once it went back to its pool (and if it came out again since).
    Tower* GetTower() const;
    /// The level of the tower on the cell (0 without one).
    int GetLevel() const;
    ::Engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }

    void SetIndexes(int x, int y)
    {
        IndexX = x;
        IndexY = y;
    }
    /// Keeps the tower and puts it at the cell's position.
    void SetTower(Tower& tower);
    void UpgradeTower();
    void StartShooting();
    void StopShooting();
    /// Forgets the tower.
    void ClearTower() { _tower = {}; }
    /// Sends the tower back to its pool and forgets it.
    void RemoveTower();
    bool ContainsTower(const ::Engine::SceneObject& obj) const;
    bool IsNeighbour(const TowerCell& other) const;

    static void Bind(::Engine::TypeBuilder<TowerCell>& type);

private:
    ::Engine::Ref<::Engine::Rigidbody> _rigidbody;
    ::Engine::Ref<Tower> _tower;
    unsigned _towerHandOut = 0;
};

} // namespace Keelhart::Tidewall::Runtime::Towers
