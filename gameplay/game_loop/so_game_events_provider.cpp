/*
 * Passes the start and end of a run from the GameStateHandler on the same object to two asset
 * events. The handler is looked up once at creation, and the relay listens to it only while
 * enabled.
 */
#include "gameplay/game_loop/so_game_events_provider.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_loop_delays_config.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"

namespace Core::Game {

void Events::SoGameEventsProvider::OnCreated()
{
    _handler = GetComponent<Keelhart::Core::Runtime::Game::GameStateHandler>();
}

void Events::SoGameEventsProvider::OnEnabled()
{
    // The handler is used without a check, so a GameStateHandler must sit on this object.
    _handler->Started.Add({this, &SoGameEventsProvider::OnStarted});
    _handler->Ended.Add({this, &SoGameEventsProvider::OnEnded});
}

void Events::SoGameEventsProvider::OnDisabled()
{
    // The handler can be destroyed before this component is disabled; there is then nothing left
    // to unsubscribe from.
    if (!_handler) return;
    _handler->Started.Remove({this, &SoGameEventsProvider::OnStarted});
    _handler->Ended.Remove({this, &SoGameEventsProvider::OnEnded});
}

void Events::SoGameEventsProvider::OnStarted()
{
    // The asset event is optional: when unassigned, the start is simply not relayed.
    if (_gameStarted) _gameStarted->Invoke();
}

void Events::SoGameEventsProvider::OnEnded()
{
    if (_gameEnded) _gameEnded->Invoke();
}

void Events::SoGameEventsProvider::Bind(::Engine::TypeBuilder<SoGameEventsProvider>& type)
{
    type.Field("_gameStarted", &SoGameEventsProvider::_gameStarted)
        .Field("_gameEnded", &SoGameEventsProvider::_gameEnded);
}

} // namespace Core::Game
