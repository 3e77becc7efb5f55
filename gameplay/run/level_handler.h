// level_handler.h: the run controller of the level template: wires the towers, the drag and drop,
// the enemies and the coins together, and starts and ends play.
//
// - When created: purchases go to the grid, removed towers leave the draggable list, the grid's
//   free spots drive buying, drops go to the grid, spawned enemies become targets and kills pay
//   coins, the end trigger ends the run, and GameStatesEM.StartGame starts play.
// - First frame: drag off, the coin total reported, the saved towers back on their cells, buying off.
// - Start of play: free spots checked, towers shooting, enemies spawning, drag on.
// - A level won raises the saved wave number; an enemy reaching the tank ends the run and raises
//   MainEnumEvent.Win.
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"

namespace Keelhart::Tidewall::Runtime::Towers {
class Tower;
class TowersGridHandler;
class TowersSpawnHandler;
} // namespace Keelhart::Tidewall::Runtime::Towers
namespace Keelhart::Tidewall::Runtime::Enemies {
class EnemiesHandler;
namespace Enemy {
class EnemyHandler;
}
} // namespace Keelhart::Tidewall::Runtime::Enemies
namespace Keelhart::Tidewall::Runtime::DragAndDrop {
class DragAndDropHandler;
class DraggableObjectsContainer;
} // namespace Keelhart::Tidewall::Runtime::DragAndDrop
namespace Keelhart::Tidewall::Runtime::AIFieldOfView {
class TargetsContainer;
}

namespace Keelhart::Tidewall::Runtime {

class CurrencyHandler;
class LevelEndTrigger;

class LevelHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(LevelHandler, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<LevelHandler>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void BoughtTowerSpawned(Towers::Tower& tower, int x, int y);
    void TowerSpawned(Towers::Tower& tower);
    void TowerRemoved(Towers::Tower& tower);
    void AddEnemy(Enemies::Enemy::EnemyHandler& enemy);
    void EnemyDied(int deathCost, Enemies::Enemy::EnemyHandler& enemy);
    void OnLevelWin();
    void OnLevelFail(::Engine::Vector3 enemyTouchPosition);
    void OnStartPlaying();
    void EndLevel();
    void BuyWithCoins(int price);
    void SpawnEnable(bool isEnable);
    void CurrencyCountChanged(int total);
    void BossStarted();

    ::Engine::Ref<Towers::TowersSpawnHandler> _towersSpawnHandler;
    ::Engine::Ref<Towers::TowersGridHandler> _towersGridHandler;
    ::Engine::Ref<Enemies::EnemiesHandler> _enemiesHandler;
    ::Engine::Ref<DragAndDrop::DragAndDropHandler> _dragAndDropHandler;
    ::Engine::Ref<LevelEndTrigger> _levelEndTrigger;
    ::Engine::Ref<CurrencyHandler> _currencyHandler;
    ::Engine::Ref<AIFieldOfView::TargetsContainer> _targetsContainer;
    ::Engine::Ref<DragAndDrop::DraggableObjectsContainer> _draggableObjects;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
    bool _isPlaying = false;
};

} // namespace Keelhart::Tidewall::Runtime
