#include "app/game_types.h"

#include "core/register_core_types.h"
#include "engine/engine.h"
#include "engine/types/type_registry.h"
#include "services/register_services_types.h"

namespace Tidewall {

void RegisterGame(Engine::World& world)
{
    Tidewall::RegisterCoreTypes(Engine::TypeRegistry::Main());
    Tidewall::RegisterServicesTypes(Engine::TypeRegistry::Main());
    Engine::Startup::Clear();
    Engine::Startup::Add(Engine::StartupStage::BeforeFirstSceneLoad, "announce",
                         [] { Engine::Log::Info("Start-up hooks: before the first scene load"); });
    Engine::Startup::Add(Engine::StartupStage::AfterFirstSceneLoad, "announce",
                         [] { Engine::Log::Info("Start-up hooks: after the first scene load"); });
    world.RegisterScene("Boot", [](Engine::Scene&) {});
}

} // namespace Tidewall
