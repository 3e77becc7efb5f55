// so_game_events_provider.h: relays the run state of its object's GameStateHandler to two asset
// events (each only when assigned).
#pragma once

#include "gameplay/game_loop/game_state_handler.h"
#include "services/asset_events/game_event.h"

namespace Core::Game::Events {

class SoGameEventsProvider final : public ::Engine::Behaviour {
    ENG_OBJECT(SoGameEventsProvider, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<SoGameEventsProvider>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnStarted();
    void OnEnded();

    ::Engine::Ref<Utils::SO::Events::VoidEvent> _gameStarted;
    ::Engine::Ref<Utils::SO::Events::VoidEvent> _gameEnded;
    ::Engine::Ref<Keelhart::Core::Runtime::Game::GameStateHandler> _handler;
};

} // namespace Core::Game::Events
