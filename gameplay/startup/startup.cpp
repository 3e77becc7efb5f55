/*
 * Gathers the start-up hooks and the field registration of the application, loading and level
 * configurations. The dispatcher hook builds an object that outlives scene loads, and Init reads
 * the frame rate from the application configuration. The Bind functions tie string keys to
 * members, so the configuration values can be reached by name.
 */
#include "core/configuration/config_attributes.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/runtime_dispatcher.h"

namespace Core {

void RuntimeDispatcher::CreateUpdater()
{
    Engine::SceneObject& object = Engine::SceneObject::Create("RuntimeDispatcher");
    object.AddComponent<RuntimeDispatcher>();
    Engine::SceneManager::KeepAcrossLoads(object);
}

} // namespace Core

namespace Keelhart::Core::Runtime::App {

void AppSetup::Init()
{
    // The result of Instance() is dereferenced without a null test, so the configuration must be
    // obtainable by the time this hook runs.
    SetTargetFrameRate(ApplicationConfig::Instance()->TargetFrameRate);
}

void AppSetup::SetTargetFrameRate(int frameRate)
{
    Engine::Time::SetTargetFrameRate(frameRate);
}

void ApplicationConfig::Bind(::Engine::TypeBuilder<ApplicationConfig>& type)
{
    type.Attribute<Keelhart::Modules::Configuration::Runtime::Attributes::ConfigAttribute>("App", 0);
    type.Field("TargetFrameRate", &ApplicationConfig::TargetFrameRate);
}

void LoadingConfig::Bind(::Engine::TypeBuilder<LoadingConfig>& type)
{
    type.Field("GameSceneName", &LoadingConfig::GameSceneName);
}

} // namespace Keelhart::Core::Runtime::App

namespace Keelhart::Tidewall::Runtime::Configurations {

void LevelMovingConfig::Bind(::Engine::TypeBuilder<LevelMovingConfig>& type)
{
    type.Field("_levelSpeed", &LevelMovingConfig::_levelSpeed).Tooltip("Level speed");
}

void LevelRewardConfig::Bind(::Engine::TypeBuilder<LevelRewardConfig>& type)
{
    type.Field("CoinsPerLevel", &LevelRewardConfig::CoinsPerLevel).Tooltip("Coins per level");
}

} // namespace Keelhart::Tidewall::Runtime::Configurations
