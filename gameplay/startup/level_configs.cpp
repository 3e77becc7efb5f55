/*
 * Registers the editable field of the two run configuration assets with the engine's type builder,
 * one string key and tooltip per asset.
 */
#include "gameplay/startup/level_configs.h"

#include "core/configuration/config_attributes.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/runtime_dispatcher.h"

namespace Keelhart::Tidewall::Runtime::Configurations {

void LevelMovingConfig::Bind(::Engine::TypeBuilder<LevelMovingConfig>& type)
{
    // The key is a plain string beside the member pointer, so renaming the member leaves the key
    // as it was.
    type.Field("_levelSpeed", &LevelMovingConfig::_levelSpeed).Tooltip("Level speed");
}

void LevelRewardConfig::Bind(::Engine::TypeBuilder<LevelRewardConfig>& type)
{
    type.Field("CoinsPerLevel", &LevelRewardConfig::CoinsPerLevel).Tooltip("Coins per level");
}

} // namespace Keelhart::Tidewall::Runtime::Configurations
