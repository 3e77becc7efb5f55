/*
 * Registers the win and lose delays by name with the type registry; GameLogic reads them through
 * the config's Instance() when a run ends.
 */
#include "gameplay/game_loop/game_loop_delays_config.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"

namespace Keelhart::Core::Runtime::Game {

// The strings are the names the fields are known by, so renaming a member should leave them
// unchanged.
void GameLoopDelaysConfig::Bind(::Engine::TypeBuilder<GameLoopDelaysConfig>& type)
{
    type.Field("AfterWin", &GameLoopDelaysConfig::AfterWin).Field("AfterLose", &GameLoopDelaysConfig::AfterLose);
}

} // namespace Keelhart::Core::Runtime::Game
