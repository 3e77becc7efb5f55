/*
 * Keeps the started flag of a run in step with the global StartGame and EndGame events, and passes
 * each on through a local event. GameLogic reads the flag to decide whether a Win or Fail counts.
 */
#include "gameplay/game_loop/game_state_handler.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_loop_delays_config.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"

namespace {

using EventSystem::Runtime::Core::Managers::EventManager;

} // namespace

namespace Keelhart::Core::Runtime::Game {

void GameStateHandler::OnCreated()
{
    EventManager::Add(GameStatesEM::StartGame, {this, &GameStateHandler::OnGameStarted}).AddTo(_disposal);
    EventManager::Add(GameStatesEM::EndGame, {this, &GameStateHandler::OnGameEnded}).AddTo(_disposal);
}

void GameStateHandler::OnDestroyed()
{
    _disposal.Dispose();
}

void GameStateHandler::SetPause(bool)
{
    IsPaused = !IsPaused;
}

void GameStateHandler::OnGameStarted()
{
    // Set before Started is raised, so its listeners already read IsStarted as true; OnGameEnded
    // keeps the same order with false.
    IsStarted = true;
    Started.Invoke();
}

void GameStateHandler::OnGameEnded()
{
    IsStarted = false;
    Ended.Invoke();
}

} // namespace Keelhart::Core::Runtime::Game
