// game_console_commands.h: console commands on bodies, run events and the player.
//
//   game.damageable.kill Player                  game.damageable.kill {player.damageable}
//   events.win      events.lose                  g.player.kill     g.player.immortal true
//
// - "events.win" and "events.lose" only raise GameStatesEM.OnWin / OnFail; they do not end a run.
// - Without a registered player "g.player.kill" and "g.player.immortal" log "Player not found"
//   (reading immortality then gives false) and "player.damageable" logs "player not found" and
//   gives null.
// Sections: DamageableConsoleCommands, GameEventsCommands, GlobalConsoleCommands, PlayerConsoleCommands
#pragma once

#include "gameplay/damage/damageable.h"

namespace Engine::Console {
class CommandRegistry;
}

namespace Keelhart::Commands::Damagables {

class DamageableConsoleCommands {
public:
    static constexpr const char* Prefix = "game.damageable.";
    /// ForceKill: kills immortal bodies too.
    static void Kill(::Core::Damagables::Damageable* damageable);
    static void Register(::Engine::Console::CommandRegistry& registry);
};

} // namespace Keelhart::Commands::Damagables

namespace Keelhart::Commands::Core {

class GameEventsCommands {
public:
    static constexpr const char* Prefix = "events.";
    static void Win();
    static void Lose();
    static void Register(::Engine::Console::CommandRegistry& registry);
};

class GlobalConsoleCommands {
public:
    static constexpr const char* Prefix = "g.";
    static void KillPlayer();
    static bool GetIsPlayerImmortal();
    static void SetIsPlayerImmortal(bool value);
    static void Register(::Engine::Console::CommandRegistry& registry);
};

class PlayerConsoleCommands {
public:
    /// The registered player's body; null (with an error) without a player.
    static ::Core::Damagables::Damageable* GetPlayerDamageable();
    static void Register(::Engine::Console::CommandRegistry& registry);
};

} // namespace Keelhart::Commands::Core
