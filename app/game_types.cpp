/*
 * Prepares an engine world for the game: it registers types and console commands, queues the
 * start-up hooks and then installs the scene data. The hooks do not run here; each is stored under
 * a start-up stage, so RegisterGame has to finish before the world boots.
 */
#include "app/game_types.h"

#include "combat_kit/register_combat_kit_types.h"
#include "core/register_core_types.h"
#include "core/routines/dispatcher.h"
#include "engine/console/command_registry.h"
#include "engine/engine.h"
#include "engine/resources/scene_data.h"
#include "engine/types/type_registry.h"
#include "gameplay/commands/register_console_commands.h"
#include "gameplay/register_gameplay_types.h"
#include "gameplay/startup/runtime_dispatcher.h"
#include "meta/quests/quests_updater.h"
#include "meta/register_meta_types.h"
#include "services/register_services_types.h"
#include "ui/register_ui_types.h"

namespace Tidewall {

namespace {
void AddHook(Engine::StartupStage stage, std::string name, void (*hook)())
{
    // The closure copies the name and the function pointer, since it runs after AddHook has
    // returned. The log line follows the call, so a hook that throws leaves none.
    Engine::Startup::Add(stage, name, [name, hook] {
        hook();
        Engine::Log::Info("Start-up hook " + name + " ran");
    });
}
} // namespace

void RegisterGame(Engine::World& world)
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Main();
    RegisterCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterUiTypes(registry);
    RegisterMetaTypes(registry);
    RegisterCombatKitTypes(registry);
    RegisterConsoleCommands(Engine::Console::CommandRegistry::Main());

    // Empties the shared hook list first, so a second call in the same process does not queue the
    // hooks twice.
    Engine::Startup::Clear();
    AddHook(Engine::StartupStage::BeforeFirstSceneLoad, "RuntimeDispatcher.CreateUpdater",
            &Core::RuntimeDispatcher::CreateUpdater);
    AddHook(Engine::StartupStage::BeforeFirstSceneLoad, "Dispatcher.Initialize",
            &Keelhart::Modules::Utils::Dispatcher::Initialize);
    AddHook(Engine::StartupStage::BeforeFirstSceneLoad, "QuestsUpdater.CreateUpdater",
            &Core::Meta::Quests::QuestsUpdater::CreateUpdater);
    AddHook(Engine::StartupStage::AfterFirstSceneLoad, "AppSetup.Init", &Keelhart::Core::Runtime::App::AppSetup::Init);

    Engine::SceneData::Install(world);
}

} // namespace Tidewall
