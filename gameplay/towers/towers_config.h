// towers_config.h: the tower levels (Configs/TowersConfig): level L uses Towers[L − 1], the highest
// level is the number of entries.
#pragma once

#include "core/configuration/object_config.h"
#include "gameplay/towers/shooting/tower_shooting_settings.h"

#include <memory>
#include <vector>

namespace Keelhart::Tidewall::Runtime::Configurations {

class TowersConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TowersConfig> {
    ENG_OBJECT(TowersConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TowersConfig>)
public:
    using SettingsPtr = std::shared_ptr<Towers::Shooting::TowerShootingSettingsBase>;

    std::vector<SettingsPtr> Towers;

    /// The settings of `towersLevel` (1-based); throws std::out_of_range outside 1 … Towers.size().
    const SettingsPtr& GetTowerShooting(int towersLevel) const;

    static void Bind(::Engine::TypeBuilder<TowersConfig>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Configurations
