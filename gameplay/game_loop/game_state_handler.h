// game_state_handler.h: whether a run is in progress, from GameStatesEM.StartGame to EndGame.
//
// It subscribes when created, so in the game scene it hears StartGame before any level object
// (listeners run in subscription order): IsStarted is already true when play starts.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "services/events/dispose.h"

namespace Keelhart::Core::Runtime::Game {

class GameStateHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(GameStateHandler, ::Engine::Behaviour)
public:
    bool IsStarted = false;
    bool IsPaused = false;
    ::Engine::Event<> Started;
    ::Engine::Event<> Ended;

    /// Flips IsPaused whatever the argument.
    void SetPause(bool isActive);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnGameStarted();
    void OnGameEnded();

    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Core::Runtime::Game
