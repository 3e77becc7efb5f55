/*
 * Turns the run events into a cycle of prepare, play, end and popup. Handlers subscribed at
 * creation either rebuild the level and count a new play, or close a run that was won or lost. The
 * started flag in States is read here but not written: raising EndGame makes the state handler
 * clear it, which lets one Win or Fail through per run. Both outcomes keep the same order: end the
 * run, announce the result, then open the popup after a delay.
 */
#include "gameplay/game_loop/game_logic.h"

#include "engine/types/type_registry.h"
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
using Keelhart::Core::Runtime::Levels::LevelManager;
using Keelhart::Core::Runtime::Levels::Data::LevelDataBase;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

} // namespace

namespace Keelhart::Core::Runtime::Game {

void GameLogic::OnCreated()
{
    _instance = this;
    EventManager::Add(MainEnumEvent::NextLevel, {this, &GameLogic::NextLevel}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Restart, {this, &GameLogic::Restart}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Win, {this, &GameLogic::LevelWin}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Fail, {this, &GameLogic::LevelFail}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Pause, {this, &GameLogic::SetPause}).AddTo(_disposal);
}

void GameLogic::OnFirstFrame()
{
    // Raised as an event instead of calling Restart() directly, so other Restart listeners also
    // run for the first level.
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::OnDestroyed()
{
    _disposal.Dispose();
}

void GameLogic::Restart()
{
    // A run left mid-play (pause "home", lose "restart") ends first: its Win or Fail no longer counts.
    if (States && States->IsStarted) CallEndGameEvents();
    PrepareGame();
    StartGame();
}

void GameLogic::PrepareGame()
{
    EventManager::Invoke(MainEnumEvent::Clear);
    // The data of the previous preparation: the level manager sets the new one as it builds.
    EventManager::Invoke<LevelDataBase*>(MainEnumEvent::PrepareLevel, LevelManager::GetCurrentLevelData());
    EventManager::Invoke<LevelDataBase*>(MainEnumEvent::PreparePlayer, LevelManager::GetCurrentLevelData());
    EventManager::Invoke(MainEnumEvent::PrepareGame);
    LevelManager::Restart();
}

void GameLogic::StartGame()
{
    ::Core::Player::PlayerStats::SetPlaysCount(::Core::Player::PlayerStats::GetPlaysCount() + 1);
    // The key holds the current level index, so with index 2 only ATTEMPT_COUNT_2 goes up, while
    // the plays count above covers all levels.
    GlobalParameters::SetAttemptCount(GlobalParameters::GetAttemptCount() + 1);
    // This only opens the start popup. IsStarted stays false until GameStatesEM::StartGame is
    // raised, and a Win or Fail before that is ignored.
    CallStartGameEvents();
}

void GameLogic::NextLevel()
{
    // The unlock comes before the Restart event, because that event rebuilds the level.
    LevelManager::UnlockNextLevel();
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::LevelWin()
{
    if (!States->IsStarted) return;
    ::Core::Player::PlayerStats::SetWinsCount(::Core::Player::PlayerStats::GetWinsCount() + 1);
    // EndGame goes first: it clears IsStarted, so a second Win or a late Fail returns at the
    // guard, and OnWin listeners already see the run as ended.
    CallEndGameEvents();
    CallLevelWinEvents();
    InvokeAtTime(GameLoopDelaysConfig::Instance()->AfterWin, [this] { LevelWinPopup(); });
}

void GameLogic::LevelFail()
{
    if (!States->IsStarted) return;
    CallEndGameEvents();
    CallLevelFailEvents();
    InvokeAtTime(GameLoopDelaysConfig::Instance()->AfterLose, [this] { LevelFailPopup(); });
}

void GameLogic::SetPause()
{
    States->IsPaused = !States->IsPaused;
}

void GameLogic::LevelWinPopup()
{
    SoundPlayer::PlaySoundFx("Win");
    // The reward is built when the popup opens, not at the win, so it includes currency changes
    // made during the delay.
    EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, _earned->GenerateReward());
}

void GameLogic::LevelFailPopup()
{
    SoundPlayer::PlaySoundFx("Lose");
    EventManager::Invoke(PopupsEnum::OpenLosePopup);
}

void GameLogic::CallStartGameEvents()
{
    EventManager::Invoke(PopupsEnum::OpenStartGame);
}

void GameLogic::CallEndGameEvents()
{
    EventManager::Invoke(GameStatesEM::EndGame);
}

void GameLogic::CallLevelWinEvents()
{
    EventManager::Invoke(GameStatesEM::OnWin);
}

void GameLogic::CallLevelFailEvents()
{
    EventManager::Invoke(GameStatesEM::OnFail);
}

void GameLogic::Bind(::Engine::TypeBuilder<GameLogic>& type)
{
    type.Field("States", &GameLogic::States).Field("_earned", &GameLogic::_earned);
}

} // namespace Keelhart::Core::Runtime::Game
