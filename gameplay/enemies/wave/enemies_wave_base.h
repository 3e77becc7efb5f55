// enemies_wave_base.h: a wave of enemies: its spawn loop, its live enemies, their hit points and
// price, and its completion.
//
// - StartSpawn: hit points and price from WaveConfig and the saved wave number, then the spawn loop:
//   an enemy at a spawn point (never the previous one when there are several), then the stop rule
//   (IsContinuing), then SpawningDelaySeconds and any pause. So the level wave spawns once more
//   after the last check that found its timer running.
// - An enemy becomes a target (OnEnemySpawned) after AimStartDelay; carried enemies when they land.
// - The wave holds a handler on each listed enemy's OnDeath (and OnLanded); it lets go whenever the
//   enemy leaves the wave: death, StopSpawning, ClearEnemies, and the wave going away. So no kill
//   is counted by a wave that no longer lists the enemy.
// - OnWaveCompleted: spawning has ended and no listed enemy is left.
// Sections: EnemiesWaveBase, LevelWave, BossWave
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"
#include "gameplay/tools/smart_timer.h"

#include <memory>
#include <vector>

namespace Engine {
class Text3D;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {
class EnemyHandler;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Wave {

using Enemy::EnemyHandler;

class EnemiesWaveBase : public ::Engine::Behaviour {
    ENG_OBJECT(EnemiesWaveBase, ::Engine::Behaviour)
public:
    static constexpr float EventEnemyRotationDuration = 0.5f;

    ::Engine::Event<EnemyHandler&> OnEnemySpawned;
    ::Engine::Event<int, EnemyHandler&> OnEnemyDied;
    ::Engine::Event<> OnSpawnComplete;
    ::Engine::Event<> OnWaveCompleted;

    void StartSpawn();
    void StopSpawning();
    /// Sends every listed enemy back to its pool and forgets them.
    void ClearEnemies();
    void AddEventEnemies(const std::vector<EnemyHandler*>& eventEnemies);
    void EventEnemyArrived(EnemyHandler& enemy);
    void SetPause(bool isPaused) { _isPaused = isPaused; }

    int SpawnedCount() const { return _spawnedCount; }
    /// The listed enemies still in play for this wave.
    std::vector<EnemyHandler*> Enemies() const;
    bool IsSpawning() const { return _isEnabled; }
    int EnemiesHp() const { return _enemiesHp; }
    int EnemyPrice() const { return _enemyPrice; }

    static void Bind(::Engine::TypeBuilder<EnemiesWaveBase>& type);

protected:
    virtual float SpawningDelaySeconds() const = 0;
    virtual float Speed() const = 0;
    virtual float AimStartDelay() const = 0;
    virtual bool IsContinuing() const = 0;
    virtual void EnemyDiedExtendAction() {}
    virtual void StartSpawningExtendAction() {}
    virtual void EventEnemiesAdded(int) {}

    void OnDisabled() override;

private:
    ::Engine::Routine SpawnLoop();
    ::Engine::Routine DelayedActivation(::Engine::Ref<EnemyHandler> enemy, float delay);
    ::Engine::Transform& NextSpawnPoint();
    void InitEnemy(EnemyHandler& enemy);
    void EnemyDied(int deathCost, EnemyHandler& enemy);
    void EnemyLanded(EnemyHandler& enemy);
    struct Listed {
        ::Engine::Ref<EnemyHandler> enemy;
        unsigned handOut = 0; // the enemy is ours while it is in play under this hand-out
        EnemyHandler* Own() const;
    };

    void Unhook(EnemyHandler& enemy);
    bool Lists(const EnemyHandler& enemy) const;

    std::vector<::Engine::Ref<::Engine::Transform>> _spawnPoints;
    bool _isEnabled = false;
    bool _isPaused = false;
    int _lastSpawnPointIndex = -1;
    int _spawnedCount = 0;
    std::vector<Listed> _enemies;
    int _enemiesHp = 0;
    int _enemyPrice = 0;
    ::Engine::RoutineHandle _spawnRoutine;
};

class LevelWave final : public EnemiesWaveBase {
    ENG_OBJECT(LevelWave, EnemiesWaveBase)
public:
    static void Bind(::Engine::TypeBuilder<LevelWave>&) {}

protected:
    float SpawningDelaySeconds() const override;
    float Speed() const override;
    float AimStartDelay() const override { return 0.0f; }
    bool IsContinuing() const override { return _timer && !_timer->IsFinished(); }
    void StartSpawningExtendAction() override;

private:
    std::unique_ptr<Tools::SmartTimer> _timer;
};

class BossWave final : public EnemiesWaveBase {
    ENG_OBJECT(BossWave, EnemiesWaveBase)
public:
    int TotalEnemiesCount() const { return _totalEnemiesCount; }
    int EnemiesDiedCount() const { return _enemiesDiedCount; }

    static void Bind(::Engine::TypeBuilder<BossWave>& type);

protected:
    float SpawningDelaySeconds() const override;
    float Speed() const override;
    float AimStartDelay() const override;
    bool IsContinuing() const override { return SpawnedCount() < _totalEnemiesCount; }
    void StartSpawningExtendAction() override;
    void EnemyDiedExtendAction() override;
    void EventEnemiesAdded(int count) override;

private:
    void UpdateLabel();

    ::Engine::Ref<::Engine::Text3D> _enemiesDiedCountLabel;
    int _totalEnemiesCount = 0;
    int _enemiesDiedCount = 0;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Wave
