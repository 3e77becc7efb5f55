// enemies_handler.h: the run's endless enemy cycle: level wave (with landing events) → boss walks
// in → boss wave → level won → the next level wave, until StopSpawning.
//
// - OnEnemySpawned, OnEnemyDied and OnLevelWin re-raise the waves' events for the run.
// - When disabled (the level goes away mid-run), the waves let go of their enemies and every enemy
//   of the pool (walking, carried or a corpse) goes back, so nothing of the old level pays a kill
//   or calls into it later.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {
class EnemyHandler;
}
namespace Keelhart::Tidewall::Runtime::Enemies::Wave {
class EnemiesWaveBase;
class LevelWave;
class BossWave;
} // namespace Keelhart::Tidewall::Runtime::Enemies::Wave
namespace Keelhart::Tidewall::Runtime::Enemies::Events {
class EventsHandler;
}

namespace Keelhart::Tidewall::Runtime::Enemies {

class BossHandler;
using Enemy::EnemyHandler;

class EnemiesHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(EnemiesHandler, ::Engine::Behaviour)
public:
    ::Engine::Event<EnemyHandler&> OnEnemySpawned;
    ::Engine::Event<int, EnemyHandler&> OnEnemyDied;
    ::Engine::Event<> OnLevelWin;

    void StartSpawn();
    void StopSpawning();
    Wave::EnemiesWaveBase* GetCurrentWave() const { return _currentWave.Get(); }
    Wave::LevelWave* GetLevelWave() const { return _levelWave.Get(); }
    Wave::BossWave* GetBossWave() const { return _bossWave.Get(); }

    static void Bind(::Engine::TypeBuilder<EnemiesHandler>& type);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void StartLevel();
    void EnemySpawn(EnemyHandler& enemy) { OnEnemySpawned.Invoke(enemy); }
    void EnemyDied(int deathCost, EnemyHandler& enemy) { OnEnemyDied.Invoke(deathCost, enemy); }
    void LevelWaveSpawnComplete();
    void LevelWaveCompleted();
    void BossStopped();
    void BossWaveCompleted();
    void EventEnemiesSpawned(const std::vector<EnemyHandler*>& enemies);
    void EventEnemiesStartLanding();
    void EventEnemyArrived(EnemyHandler& enemy);

    ::Engine::Ref<Wave::LevelWave> _levelWave;
    ::Engine::Ref<Wave::BossWave> _bossWave;
    ::Engine::Ref<BossHandler> _bossHandler;
    ::Engine::Ref<Events::EventsHandler> _eventsHandler;
    ::Engine::Ref<Wave::EnemiesWaveBase> _currentWave;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies
