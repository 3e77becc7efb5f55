/*
 * Drives LevelManager from the console: reads or sets the level index, loads levels and lists
 * them. Loading by name first turns the name into a number and then joins the path for loading by
 * number, which goes through SetLevelIndex and its range check before the restart. One numbering,
 * tutorials first and main levels after them, is shared by the check, the name search and the
 * listing, so the three must change together.
 */
#include "gameplay/commands/level_manager_console_commands.h"

#include "engine/console/command_registry.h"
#include "engine/log.h"
#include "engine/text.h"
#include "gameplay/levels/level_manager.h"

#include <stdexcept>

namespace Keelhart::Commands::Core {

using ::Keelhart::Core::Runtime::Levels::LevelManager;

void LevelManagerConsoleCommands::CheckLevelIndex(int index)
{
    const auto& config = LevelManager::Config();
    // With 2 tutorials and 3 main levels the count is 5, so 0 to 4 are accepted.
    int count = static_cast<int>(config.Tutorial.size() + config.Main.size());
    // Handled apart because the message below would otherwise name the range "0 to -1".
    if (count == 0) throw std::out_of_range("There are no levels; the level index stays as it was.");
    if (index < 0 || index >= count)
        throw std::out_of_range(::Engine::Text::Format(
            "Level {0} does not exist: the levels are 0 to {1} (main.levels.printall lists them); the level index "
            "stays as it was.",
            index, count - 1));
}

int LevelManagerConsoleCommands::GetLevelIndex()
{
    return LevelManager::GetLevelIndex();
}

void LevelManagerConsoleCommands::SetLevelIndex(int value)
{
    // The check must come before the store: it throws on a bad number, and LevelManager then keeps
    // its index.
    CheckLevelIndex(value);
    LevelManager::SetLevelIndex(value);
}

void LevelManagerConsoleCommands::NextLevel()
{
    LevelManager::LoadNextLevel();
}

void LevelManagerConsoleCommands::PreviewLevel()
{
    LevelManager::LoadPreviewLevel();
}

void LevelManagerConsoleCommands::LoadLevel(int index)
{
    // A refused index throws here, so Restart is not reached and the current level is left alone.
    SetLevelIndex(index);
    LevelManager::Restart();
}

void LevelManagerConsoleCommands::LoadLevel(std::string name)
{
    const auto& config = LevelManager::Config();
    int index = -1;
    // The index < 0 condition stops at the first match and also skips the main levels once a
    // tutorial has matched, so a tutorial wins over a main level of the same name.
    for (size_t i = 0; i < config.Tutorial.size() && index < 0; ++i)
        if (config.Tutorial[i] && config.Tutorial[i]->GetName() == name) index = static_cast<int>(i);
    for (size_t i = 0; i < config.Main.size() && index < 0; ++i)
        if (config.Main[i] && config.Main[i]->GetName() == name) index = static_cast<int>(config.Tutorial.size() + i);
    if (index < 0) {
        ::Engine::Log::Error("level with the name is not exist");
        return;
    }
    LoadLevel(index);
}

void LevelManagerConsoleCommands::RestartLevel()
{
    LevelManager::Restart();
}

void LevelManagerConsoleCommands::PrintAllLevels()
{
    const auto& config = LevelManager::Config();
    // Empty slots are printed as "null" and still use up a number, which keeps the printed numbers
    // equal to those the load command takes.
    auto name = [](const auto& level) { return level ? level->GetName() : std::string("null"); };
    ::Engine::Log::Info("tutorials:");
    for (size_t i = 0; i < config.Tutorial.size(); ++i)
        ::Engine::Log::Info(::Engine::Text::Format("{0} : {1}", static_cast<int>(i), name(config.Tutorial[i])));
    ::Engine::Log::Info("mains:");
    for (size_t i = 0; i < config.Main.size(); ++i)
        ::Engine::Log::Info(
            ::Engine::Text::Format("{0} : {1}", static_cast<int>(config.Tutorial.size() + i), name(config.Main[i])));
}

void LevelManagerConsoleCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    registry.Class(Prefix)
        .AddProperty("index", &GetLevelIndex, &SetLevelIndex)
        .Add("load.next", &NextLevel)
        .Add("load.preview", &PreviewLevel)
        .Add("load", static_cast<void (*)(int)>(&LoadLevel), {"index"})
        .Add("restart", &RestartLevel)
        .Add("load", static_cast<void (*)(std::string)>(&LoadLevel), {"name"})
        .Add("printall", &PrintAllLevels);
}

} // namespace Keelhart::Commands::Core
