/*
 * Finds the material for the current wave and registers the wave settings by name. The wave number
 * comes from saved progress, and the material is stored together with that number, so the list is
 * read again only when the wave differs.
 */
#include "gameplay/waves/wave_config.h"

#include "engine/types/type_registry.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/progress/progress_data.h"

namespace Keelhart::Tidewall::Runtime::Configurations {

const std::shared_ptr<::Engine::Material>& WaveConfig::GetWaveMaterial()
{
    int wave = Data::ProgressData::GetCurrentWave();
    if (_currentWaveMaterialIndex != wave) {
        _currentWaveMaterialIndex = wave;
        int count = static_cast<int>(_enemyMaterials.size());
        // In C++ the remainder keeps the sign of the wave, so count is added and the remainder
        // taken again. With 3 materials, wave 7 gives index 1, and wave -2 gives (-2 + 3) % 3 = 1.
        // An empty list must skip this, as it would divide by zero.
        _currentWaveMaterial =
            count > 0 ? _enemyMaterials[static_cast<size_t>(((wave % count) + count) % count)] : nullptr;
    }
    return _currentWaveMaterial;
}

void WaveConfig::Bind(::Engine::TypeBuilder<WaveConfig>& type)
{
    type.Field("_enemyPoolProvider", &WaveConfig::_enemyPoolProvider)
        .Field("_levelWaveDurationSeconds", &WaveConfig::_levelWaveDurationSeconds)
        .Field("_bossWaveInitialEnemiesCount", &WaveConfig::_bossWaveInitialEnemiesCount)
        .Field("_bossWaveEnemiesCountPerWin", &WaveConfig::_bossWaveEnemiesCountPerWin)
        .Field("_levelSpawningDelaySeconds", &WaveConfig::_levelSpawningDelaySeconds)
        .Field("_bossSpawningDelaySeconds", &WaveConfig::_bossSpawningDelaySeconds)
        .Field("_levelEnemiesSpeed", &WaveConfig::_levelEnemiesSpeed)
        .Field("_bossEnemiesSpeed", &WaveConfig::_bossEnemiesSpeed)
        .Field("_bossAimStartDelay", &WaveConfig::_bossAimStartDelay)
        .Field("_enemyInitialHp", &WaveConfig::_enemyInitialHp)
        .Field("_enemiesHpPerWave", &WaveConfig::_enemiesHpPerWave)
        .Field("_enemiesPricePerHp", &WaveConfig::_enemiesPricePerHp)
        .Field("_enemyMaterials", &WaveConfig::_enemyMaterials);
}

} // namespace Keelhart::Tidewall::Runtime::Configurations
