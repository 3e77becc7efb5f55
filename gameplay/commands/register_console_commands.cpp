/*
 * Passes one registry to the Register function of seven command classes in turn. It keeps no state
 * of its own, so what a command does and how its arguments are parsed stays with its class. A new
 * command class becomes reachable from here once its header is included and its Register call
 * joins the list.
 */
#include "gameplay/commands/register_console_commands.h"

#include "engine/console/command_registry.h"
#include "gameplay/commands/currency_console_commands.h"
#include "gameplay/commands/game_console_commands.h"
#include "gameplay/commands/level_manager_console_commands.h"
#include "gameplay/commands/object_config_console_commands.h"

namespace Tidewall {

void RegisterConsoleCommands(Engine::Console::CommandRegistry& registry)
{
    Keelhart::Commands::Meta::CurrencyConsoleCommands::Register(registry);
    Keelhart::Commands::Damagables::DamageableConsoleCommands::Register(registry);
    Keelhart::Commands::Core::GameEventsCommands::Register(registry);
    Keelhart::Commands::Core::GlobalConsoleCommands::Register(registry);
    Keelhart::Commands::Core::PlayerConsoleCommands::Register(registry);
    Keelhart::Commands::Core::LevelManagerConsoleCommands::Register(registry);
    Keelhart::Commands::Configuration::ObjectConfigConsoleCommands::Register(registry);
}

} // namespace Tidewall
