/*
 * Hands the registered player to whoever listens for SetPlayer, each time a level is prepared.
 * PlayerLogic chains one event into the next, so GeneratePlayer can also be raised alone to
 * announce the player again without a new preparation.
 */
#include "gameplay/game_loop/player_logic.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_loop_delays_config.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"

namespace {

using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Levels::Data::LevelDataBase;

} // namespace

namespace Keelhart::Core::Runtime::Player::Logic {

void SinglePlayer::Bind(::Engine::TypeBuilder<SinglePlayer>& type)
{
    type.Field("Damageable", &SinglePlayer::Damageable);
}

void PlayerLogic::OnCreated()
{
    EventManager::Add<LevelDataBase*>(MainEnumEvent::PreparePlayer, {this, &PlayerLogic::Initialize}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::GeneratePlayer, {this, &PlayerLogic::GeneratePlayer}).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnFail, {this, &PlayerLogic::OnFail}).AddTo(_disposal);
}

void PlayerLogic::OnDestroyed()
{
    _disposal.Dispose();
}

void PlayerLogic::Initialize(LevelDataBase*)
{
    // Raised as an event, not called directly, so other GeneratePlayer listeners take part as
    // well.
    EventManager::Invoke(MainEnumEvent::GeneratePlayer);
}

void PlayerLogic::GeneratePlayer()
{
    // The pointer is null when no SinglePlayer has been enabled yet or the last one was destroyed,
    // so SetPlayer listeners must allow for that.
    EventManager::Invoke<SinglePlayer*>(GenerateEnumEM::SetPlayer, SinglePlayer::Instance());
}

} // namespace Keelhart::Core::Runtime::Player::Logic
