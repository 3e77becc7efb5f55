/*
 * Registers the two application configuration types and their fields by name with the type system.
 */
#include "gameplay/startup/app_configs.h"

#include "core/configuration/config_attributes.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/runtime_dispatcher.h"

namespace Keelhart::Core::Runtime::App {

void ApplicationConfig::Bind(::Engine::TypeBuilder<ApplicationConfig>& type)
{
    // Only ApplicationConfig carries this attribute; LoadingConfig registers just its field.
    type.Attribute<Keelhart::Modules::Configuration::Runtime::Attributes::ConfigAttribute>("App", 0);
    type.Field("TargetFrameRate", &ApplicationConfig::TargetFrameRate);
}

void LoadingConfig::Bind(::Engine::TypeBuilder<LoadingConfig>& type)
{
    type.Field("GameSceneName", &LoadingConfig::GameSceneName);
}

} // namespace Keelhart::Core::Runtime::App
