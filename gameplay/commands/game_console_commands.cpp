/*
 * Lets the console kill bodies, raise the win and lose events and switch the player's immortality.
 * Player commands look the body up afresh through PlayerBody on each call, so no pointer is kept
 * between commands. GetPlayerDamageable hands that body back as a result, which can then serve as
 * the argument of the kill command.
 */
#include "gameplay/commands/game_console_commands.h"

#include "engine/console/command_registry.h"
#include "engine/log.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Keelhart::Commands::Damagables {

void DamageableConsoleCommands::Kill(::Core::Damagables::Damageable* damageable)
{
    // Null can come from a nested {player.damageable} when there is no player; the throw makes the
    // kill command itself fail, where the player commands below only log.
    if (damageable == nullptr) throw ::Engine::Console::CommandError("no damageable body to kill");
    damageable->ForceKill();
}

void DamageableConsoleCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    registry.Class(Prefix).Add("kill", &Kill, {"damageable"});
}

} // namespace Keelhart::Commands::Damagables

namespace Keelhart::Commands::Core {

using ::EventSystem::Runtime::Core::Managers::EventManager;

namespace {
/// The registered player's body, or null.
::Core::Damagables::Damageable* PlayerBody()
{
    auto* player = ::Keelhart::Core::Runtime::Player::Logic::SinglePlayer::Instance();
    // A missing player and a player whose Damageable reference is empty both give null, so callers
    // need a single check.
    return player != nullptr ? player->Damageable.Get() : nullptr;
}
} // namespace

void GameEventsCommands::Win()
{
    EventManager::Invoke(GameStatesEM::OnWin);
}

void GameEventsCommands::Lose()
{
    EventManager::Invoke(GameStatesEM::OnFail);
}

void GameEventsCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    registry.Class(Prefix).Add("win", &Win).Add("lose", &Lose);
}

void GlobalConsoleCommands::KillPlayer()
{
    auto* body = PlayerBody();
    if (body == nullptr) {
        ::Engine::Log::Error("Player not found");
        return;
    }
    body->ForceKill();
}

bool GlobalConsoleCommands::GetIsPlayerImmortal()
{
    auto* body = PlayerBody();
    if (body == nullptr) {
        ::Engine::Log::Error("Player not found");
        // False is also the answer for a mortal player; only the logged error tells the two cases
        // apart.
        return false;
    }
    return body->IsImmortal();
}

void GlobalConsoleCommands::SetIsPlayerImmortal(bool value)
{
    auto* body = PlayerBody();
    if (body == nullptr) {
        ::Engine::Log::Error("Player not found");
        return;
    }
    body->SetIsImmortal(value);
}

void GlobalConsoleCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    registry.Class(Prefix)
        .Add("player.kill", &KillPlayer)
        .AddProperty("player.immortal", &GetIsPlayerImmortal, &SetIsPlayerImmortal);
}

::Core::Damagables::Damageable* PlayerConsoleCommands::GetPlayerDamageable()
{
    auto* body = PlayerBody();
    if (body == nullptr) ::Engine::Log::Error("player not found");
    return body;
}

void PlayerConsoleCommands::Register(::Engine::Console::CommandRegistry& registry)
{
    // Registered without a class prefix, so the name given here is the whole command name.
    registry.Add("player.damageable", &GetPlayerDamageable);
}

} // namespace Keelhart::Commands::Core
