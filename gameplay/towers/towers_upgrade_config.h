// towers_upgrade_config.h: prices and levels of bought towers (Configs/TowersUpgradeConfig).
//
// The price of a bought tower is level × _initTowerPrice + towers bought so far ×
// _towerPricePerSpawnLinear: 10, 15, 20 … with the defaults.
#pragma once

#include "core/configuration/object_config.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

namespace Keelhart::Tidewall::Runtime::Configurations {

class TowersUpgradeConfig final
    : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TowersUpgradeConfig> {
    ENG_OBJECT(TowersUpgradeConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TowersUpgradeConfig>)
public:
    int InitTowerPrice() const { return _initTowerPrice; }
    int TowerPricePerSpawnLinear() const { return _towerPricePerSpawnLinear; }
    int LevelPerUpgrade() const { return _levelPerUpgrade; }

    int GetLevel(int levelUpgrade) const { return levelUpgrade * _levelPerUpgrade; }
    int GetTowerPrice(int towerLevel, int spawnCount) const
    {
        return towerLevel * _initTowerPrice + spawnCount * _towerPricePerSpawnLinear;
    }
    int GetDamage(int damageUpgrade) const { return damageUpgrade * _damagePerUpgrade; }
    /// The material of an upgrade step, cycling through the list; null when the list is empty.
    std::shared_ptr<::Engine::Material> GetMaterial(int levelUpgrade) const;

    static void Bind(::Engine::TypeBuilder<TowersUpgradeConfig>& type);

private:
    int _initTowerPrice = 10;
    int _towerPricePerSpawnLinear = 5;
    int _damagePerUpgrade = 1;
    int _levelPerUpgrade = 1;
    std::vector<std::shared_ptr<::Engine::Material>> _upgradeMaterials;
};

} // namespace Keelhart::Tidewall::Runtime::Configurations
