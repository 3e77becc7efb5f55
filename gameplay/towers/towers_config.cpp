/*
 * Looks up a tower level's settings and registers the config and settings fields with the engine's
 * type system. The level lookup is the one place where 1-based levels become list indexes.
 */
#include "gameplay/towers/towers_config.h"

#include "engine/types/type_registry.h"

#include <stdexcept>
#include <string>

namespace Keelhart::Tidewall::Runtime::Configurations {

const TowersConfig::SettingsPtr& TowersConfig::GetTowerShooting(int towersLevel) const
{
    // With 5 entries, levels 1 to 5 map to indexes 0 to 4, while 0 and 6 throw.
    if (towersLevel < 1 || towersLevel > static_cast<int>(Towers.size()))
        throw std::out_of_range("No tower settings for level " + std::to_string(towersLevel) + ".");
    // Returns a reference into the list, valid only while Towers is not resized. The entry itself
    // may be null, which Tower::LevelInit allows for.
    return Towers[static_cast<size_t>(towersLevel - 1)];
}

void TowersConfig::Bind(::Engine::TypeBuilder<TowersConfig>& type)
{
    type.Field("Towers", &TowersConfig::Towers);
}

} // namespace Keelhart::Tidewall::Runtime::Configurations

namespace Keelhart::Tidewall::Runtime::Towers::Shooting {

void TowerShootingSettingsBase::Bind(::Engine::TypeBuilder<TowerShootingSettingsBase>& type)
{
    type.Field("Bullet", &TowerShootingSettingsBase::Bullet)
        .Field("TemplateVisual", &TowerShootingSettingsBase::TemplateVisual)
        .Field("Material", &TowerShootingSettingsBase::Material);
}

void BulletShootingSettings::Bind(::Engine::TypeBuilder<BulletShootingSettings>& type)
{
    // Only the burst values are bound here; the bullet, look and material are bound on the base
    // type.
    type.Field("BulletQueueCount", &BulletShootingSettings::BulletQueueCount)
        .Field("PerBulletDelay", &BulletShootingSettings::PerBulletDelay)
        .Field("ReloadDelay", &BulletShootingSettings::ReloadDelay)
        .Field("Speed", &BulletShootingSettings::Speed);
}

} // namespace Keelhart::Tidewall::Runtime::Towers::Shooting
