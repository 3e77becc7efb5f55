/*
 * Dresses an enemy on each hand-out and wipes its state on each return, through the two hooks the
 * base provider calls.
 */
#include "gameplay/pools/providers/enemy_pool_provider.h"

#include "engine/types/type_registry.h"
#include "gameplay/waves/wave_config.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {

using Configurations::WaveConfig;
using Enemies::Enemy::EnemyHandler;

void EnemyPoolProvider::ObjectGetAction(EnemyHandler& enemy)
{
    // Without a wave material the enemy keeps the one it last wore.
    if (const auto& material = WaveConfig::Instance()->GetWaveMaterial()) enemy.UpdateMaterial(material);
}

void EnemyPoolProvider::ReturnToPoolAction(EnemyHandler& enemy)
{
    enemy.ResetDeath();
    // The flag stays on the reused object, so it would otherwise carry over to its next hand-out.
    enemy.GetDamageable()->SetImmortal(false);
    if (_targetsContainer) _targetsContainer->RemoveTarget(enemy);
}

void EnemyPoolProvider::Bind(::Engine::TypeBuilder<EnemyPoolProvider>& type)
{
    type.Field("_poolSize", &EnemyPoolProvider::_poolSize)
        .Field("_template", &EnemyPoolProvider::_template)
        .Field("_targetsContainer", &EnemyPoolProvider::_targetsContainer);
}

} // namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders
