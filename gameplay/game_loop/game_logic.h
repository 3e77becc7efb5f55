// game_logic.h: the outer loop of the game, driven by the run events.
//
//   first frame        raises MainEnumEvent.Restart
//   Restart            PrepareGame, then StartGame
//   PrepareGame        Clear, PrepareLevel(previous level data), PreparePlayer(same), PrepareGame,
//                      then LevelManager::Restart() rebuilds the level
//   StartGame          "PlaysCount" + 1, the level's attempt count + 1, PopupsEnum.OpenStartGame
//   Win (while a run is started)   "WinsCount" + 1, GameStatesEM.EndGame, OnWin; after
//                      GameLoopDelaysConfig.AfterWin seconds "Win" and OpenWinPopup(reward)
//   Fail (while started)           EndGame, OnFail; after AfterLose "Lose" and OpenLosePopup
//   NextLevel          LevelManager::UnlockNextLevel(), then MainEnumEvent.Restart
//   Pause              flips States.IsPaused
// The delayed popup runs on this component's routine: destroying or disabling it first cancels it.
#pragma once

#include "core/extensions/extended_behaviour.h"
#include "gameplay/game_loop/game_state_handler.h"
#include "gameplay/game_loop/in_game_earned_currency.h"
#include "services/events/dispose.h"

namespace Keelhart::Core::Runtime::Game {

class GameLogic final : public Modules::Extensions::EngineTypes::ExtendedBehaviour {
    ENG_OBJECT(GameLogic, Modules::Extensions::EngineTypes::ExtendedBehaviour)
public:
    /// The last created; never cleared (reads absent once destroyed).
    static GameLogic* Instance() { return _instance.Get(); }

    ::Engine::Ref<GameStateHandler> States;

    void Restart();
    void PrepareGame();
    void StartGame();
    void NextLevel();
    void LevelWin();
    void LevelFail();
    void SetPause();
    void LevelWinPopup();
    void LevelFailPopup();
    void CallStartGameEvents();
    void CallEndGameEvents();
    void CallLevelWinEvents();
    void CallLevelFailEvents();

    static void Bind(::Engine::TypeBuilder<GameLogic>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    static inline ::Engine::Ref<GameLogic> _instance;
    ::Engine::Ref<::Core::Game::InGameEarnedCurrency> _earned;
    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Core::Runtime::Game
