// register_console_commands.h: the game's developer-console commands and argument parsers, in one list.
#pragma once

namespace Engine::Console {
class CommandRegistry;
}

namespace Tidewall {

/// Adds every command class of the game; registering again replaces the same commands.
void RegisterConsoleCommands(Engine::Console::CommandRegistry& registry);

} // namespace Tidewall
