// level_configs.h: run configuration assets (Configs/LevelMovingConfig, Configs/LevelRewardConfig).
#pragma once

#include "core/configuration/object_config.h"

namespace Keelhart::Tidewall::Runtime::Configurations {

using Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig;

class LevelMovingConfig final : public ObjectConfig<LevelMovingConfig> {
    ENG_OBJECT(LevelMovingConfig, ObjectConfig<LevelMovingConfig>)
public:
    /// World-scroll speed in distance units per second.
    float LevelSpeed() const { return _levelSpeed; }
    static void Bind(::Engine::TypeBuilder<LevelMovingConfig>& type);

private:
    float _levelSpeed = 2.0f;
};

class LevelRewardConfig final : public ObjectConfig<LevelRewardConfig> {
    ENG_OBJECT(LevelRewardConfig, ObjectConfig<LevelRewardConfig>)
public:
    /// Coins paid per level number.
    int CoinsPerLevel = 0;
    static void Bind(::Engine::TypeBuilder<LevelRewardConfig>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Configurations
