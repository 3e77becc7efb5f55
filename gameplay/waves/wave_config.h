// wave_config.h: every number of the enemy waves (Configs/WaveConfig).
//
// - GetEnemyHp(wave) = _enemyInitialHp + wave × _enemiesHpPerWave (2 + wave by default).
// - GetBossEnemiesCount(wins) = _bossWaveInitialEnemiesCount + wins × _bossWaveEnemiesCountPerWin.
// - GetWaveMaterial(): the material of the saved current wave, cycling through _enemyMaterials
//   (cached until the wave changes); null when the list is empty.
#pragma once

#include "core/configuration/object_config.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {
// A declaration is enough, since this header only stores a reference to the provider and returns a
// pointer.
class EnemyPoolProvider;
}

namespace Keelhart::Tidewall::Runtime::Configurations {

// Callers pass in the wave or win count for the formulas. GetWaveMaterial is the exception: it
// reads the saved wave itself and updates the cache, which is why it is not const.
class WaveConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<WaveConfig> {
    ENG_OBJECT(WaveConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<WaveConfig>)
public:
    // Inside this class the plain name EnemyPoolProvider means this method, so the type needs its
    // namespace in front.
    Pools::PoolProviders::EnemyPoolProvider* EnemyPoolProvider() const { return _enemyPoolProvider.Get(); }
    float LevelWaveDurationSeconds() const { return _levelWaveDurationSeconds; }
    float LevelSpawningDelaySeconds() const { return _levelSpawningDelaySeconds; }
    float BossSpawningDelaySeconds() const { return _bossSpawningDelaySeconds; }
    float LevelEnemiesSpeed() const { return _levelEnemiesSpeed; }
    float BossEnemiesSpeed() const { return _bossEnemiesSpeed; }
    float BossAimStartDelay() const { return _bossAimStartDelay; }
    int EnemyPricePerHp() const { return _enemiesPricePerHp; }

    // By default wave 0 gives 2 and wave 10 gives 2 + 10 × 1 = 12. The count is used as passed,
    // without a lower limit.
    int GetEnemyHp(int waveCount) const { return _enemyInitialHp + waveCount * _enemiesHpPerWave; }
    int GetBossEnemiesCount(int winCount) const
    {
        // By default 0 wins give 5 enemies and 3 wins give 5 + 3 × 5 = 20.
        return _bossWaveInitialEnemiesCount + winCount * _bossWaveEnemiesCountPerWin;
    }
    // The result refers to the cached member, so a later call in another wave changes what it
    // refers to. Copy the shared_ptr to keep one wave's material.
    const std::shared_ptr<::Engine::Material>& GetWaveMaterial();

    static void Bind(::Engine::TypeBuilder<WaveConfig>& type);

private:
    ::Engine::Ref<Pools::PoolProviders::EnemyPoolProvider> _enemyPoolProvider;
    float _levelWaveDurationSeconds = 15.0f;
    int _bossWaveInitialEnemiesCount = 5;
    int _bossWaveEnemiesCountPerWin = 5;
    float _levelSpawningDelaySeconds = 3.0f;
    float _bossSpawningDelaySeconds = 3.0f;
    float _levelEnemiesSpeed = 1.0f;
    float _bossEnemiesSpeed = 1.0f;
    float _bossAimStartDelay = 1.0f;
    int _enemyInitialHp = 2;
    int _enemiesHpPerWave = 1;
    int _enemiesPricePerHp = 5;
    std::vector<std::shared_ptr<::Engine::Material>> _enemyMaterials;
    // Holds the wave number itself, not a position in _enemyMaterials; it starts at -1, so the
    // first lookup for wave 0 fills the cache.
    int _currentWaveMaterialIndex = -1;
    std::shared_ptr<::Engine::Material> _currentWaveMaterial;
};

} // namespace Keelhart::Tidewall::Runtime::Configurations
