// level_manager_console_commands.h: console commands on the level sequence ("main.levels.").
//
//   main.levels.printall          tutorials, then the main levels numbered on after them
//   main.levels.load 2            LevelIndex = 2, then Restart
//   main.levels.load Level_1      the same by level-asset name
//   main.levels.index / main.levels.index 0
//
// Level numbers run 0 … T + M - 1 (T tutorials, then M main levels, as printall lists them). A
// number outside that range is refused with an error naming the range, and nothing is saved.
// Sections: LevelManagerConsoleCommands
#pragma once

#include <string>

namespace Engine::Console {
class CommandRegistry;
}

namespace Keelhart::Commands::Core {

class LevelManagerConsoleCommands {
public:
    static constexpr const char* Prefix = "main.levels.";

    static int GetLevelIndex();
    /// Refuses a number outside the levels (std::out_of_range).
    static void SetLevelIndex(int value);
    static void NextLevel();
    static void PreviewLevel();
    static void LoadLevel(int index);
    static void LoadLevel(std::string name);
    static void RestartLevel();
    static void PrintAllLevels();

    static void Register(::Engine::Console::CommandRegistry& registry);

private:
    static void CheckLevelIndex(int index);
};

} // namespace Keelhart::Commands::Core
