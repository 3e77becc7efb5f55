// tower.h: a pooled tower on the tank's grid: its level, its look per level and its fire control.
//
// - Level set writes the label ("{0}"); LevelInit applies the level's shooting settings from
//   TowersConfig and shows only the look made from that level's template.
// - UpgradeTower() raises the level by one without a cap (the merge checks the highest level);
//   UpgradeTower(n) caps at the highest level. Both play the merge effect and fire OnLevelChanged.
// - Remove sends the tower back to its pool (nothing once it is back).
#pragma once

#include "engine/event.h"
#include "engine/types/type_registry.h"
#include "gameplay/pools/poolable_object.h"

#include <vector>

namespace Engine {
class Text3D;
}
namespace Keelhart::Tidewall::Runtime::Towers::Shooting {
class TowerShooting;
}
namespace Keelhart::Tidewall::Runtime::Towers::Visual {
class TowerVisual;
}

namespace Keelhart::Tidewall::Runtime::Towers {

class TowerAnimation;

/// The number of tower levels (entries of TowersConfig.Towers).
int HighestTowerLevel();

class Tower final : public Pools::PoolableObject {
    ENG_OBJECT(Tower, Pools::PoolableObject)
public:
    /// Fired after an upgrade changed the level (the grid saves the layout).
    ::Engine::Event<Tower&> OnLevelChanged;

    int GetLevel() const { return _level; }
    void SetLevel(int level);
    void Initialize(int level);
    void LevelInit(int level);
    void UpgradeTower();
    void UpgradeTower(int levelsCount);
    void StartShooting();
    void StopShooting();
    void EnableMergeEffect(bool isEnable);
    void EnableSpawnEffect(bool isEnable);
    void PlayBuildEffect();
    void Remove();
    /// Keeps the looks (one per level) and hangs them under the visuals root.
    void AddVisuals(const std::vector<Visual::TowerVisual*>& towerVisuals);
    Shooting::TowerShooting* GetTowerShooting() const { return _towerShooting.Get(); }
    const std::vector<::Engine::Ref<Visual::TowerVisual>>& GetTowerVisuals() const { return _towerVisuals; }

    static void Bind(::Engine::TypeBuilder<Tower>& type);

private:
    ::Engine::Ref<::Engine::Text3D> _label;
    ::Engine::Ref<Shooting::TowerShooting> _towerShooting;
    ::Engine::Ref<TowerAnimation> _towerAnimation;
    ::Engine::Ref<::Engine::Transform> _visualsRoot;
    int _level = 1;
    std::vector<::Engine::Ref<Visual::TowerVisual>> _towerVisuals;
};

} // namespace Keelhart::Tidewall::Runtime::Towers
