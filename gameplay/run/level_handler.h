// level_handler.h: the run controller of the level template: wires the towers, the drag and drop,
// the enemies and the coins together, and starts and ends play.
//
// - When created: purchases go to the grid, removed towers leave the draggable list, the grid's
//   free spots drive buying, drops go to the grid, spawned enemies become targets and kills pay
//   coins, the end trigger ends the run, and GameStatesEM.StartGame starts play.
// - First frame: the distance set StartDistanceOffset short of the saved wave distance and the flag
//   that far ahead, drag off, the coin total reported, the saved towers back on their cells, buying off.
// - Start of play: free spots checked, towers shooting, enemies spawning, drag on, the world moving,
//   bonuses on; the end of the run switches the bonuses off.
// - A level won raises the saved wave number, sets the next wave distance NewWaveDistanceOffset
//   ahead and asks for an interstitial after _adsInterstitialDelay seconds; an enemy reaching the
//   tank blows it up, ends the run and raises MainEnumEvent.Win.
// - With CreativeConfig.EnableCrosshair the crosshair is the only target: enemies are never added.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"
#include "gameplay/run/run_report.h"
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

namespace Keelhart::Tidewall::Runtime::Creative {
class CrosshairHandler;
}
namespace Keelhart::Tidewall::Runtime::Bonuses {
class BonusesHandler;
}
namespace Keelhart::Tidewall::Runtime::FakeMoving {
class FakeMovingHandler;
}

namespace Keelhart::Tidewall::Runtime {

class CurrencyHandler;
class DistanceHolder;
class LevelEndTrigger;
class PlayerHandler;

class LevelHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(LevelHandler, ::Engine::Behaviour)
public:
    static constexpr int StartDistanceOffset = 2;
    static constexpr int NewWaveDistanceOffset = 16;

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
    void SetDistance();
    void EndLevel();
    ::Engine::Routine ShowInterstitialDelayedRoutine();
    void DistanceChanged(int distance) { RunReport::SetDistance(distance); }
    void BuyWithCoins(int price);
    void SpawnEnable(bool isEnable);
    void CurrencyCountChanged(int total);
    void BossStarted();

    ::Engine::Ref<PlayerHandler> _playerHandler;
    ::Engine::Ref<Towers::TowersSpawnHandler> _towersSpawnHandler;
    ::Engine::Ref<Towers::TowersGridHandler> _towersGridHandler;
    ::Engine::Ref<Enemies::EnemiesHandler> _enemiesHandler;
    ::Engine::Ref<DragAndDrop::DragAndDropHandler> _dragAndDropHandler;
    ::Engine::Ref<LevelEndTrigger> _levelEndTrigger;
    ::Engine::Ref<FakeMoving::FakeMovingHandler> _fakeMovingHandler;
    ::Engine::Ref<CurrencyHandler> _currencyHandler;
    ::Engine::Ref<Bonuses::BonusesHandler> _bonusesHandler;
    ::Engine::Ref<AIFieldOfView::TargetsContainer> _targetsContainer;
    ::Engine::Ref<DragAndDrop::DraggableObjectsContainer> _draggableObjects;
    ::Engine::Ref<DistanceHolder> _distanceHolder;
    ::Engine::Ref<Creative::CrosshairHandler> _crosshairHandler;
    float _adsInterstitialDelay = 2.0f;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
    bool _isPlaying = false;
};

} // namespace Keelhart::Tidewall::Runtime
