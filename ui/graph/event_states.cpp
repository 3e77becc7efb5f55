/*
 * Links graph nodes to the event manager in both directions. Subscribe stores the graph's callback
 * and registers OnRaised, which hands the node itself to that callback when the event comes.
 * CustomEventInvokerState works the other way and raises its event when the flow runs it.
 */
#include "ui/graph/event_states.h"

#include "engine/types/type_registry.h"
#include "services/events/event_manager.h"

namespace Core::UI::Popups::Graph::Events {

using EventSystem::Runtime::Core::Dispose::EventDisposal;
using EventSystem::Runtime::Core::Managers::EventManager;

void EventListenerState::OnRaised()
{
    // The callback is empty until Subscribe. Passing this lets one handler serve all listeners of
    // a graph.
    if (_callback) _callback(this);
}

void GameStatesListenerState::Subscribe(::Engine::Delegate<EventListenerState*> callback, EventDisposal& disposal)
{
    // Stored before registering, so an event that arrives straight after Add already finds it.
    _callback = std::move(callback);
    EventManager::Add(GameState, ::Engine::Delegate<>(this, &GameStatesListenerState::OnRaised)).AddTo(disposal);
}

void GameStatesListenerState::Bind(::Engine::TypeBuilder<GameStatesListenerState>& type)
{
    type.Field("GameState", &GameStatesListenerState::GameState);
}

void VoidEventListenerState::Subscribe(::Engine::Delegate<EventListenerState*> callback, EventDisposal& disposal)
{
    _callback = std::move(callback);
    EventManager::Add(EventKey, ::Engine::Delegate<>(this, &VoidEventListenerState::OnRaised)).AddTo(disposal);
}

void VoidEventListenerState::Bind(::Engine::TypeBuilder<VoidEventListenerState>& type)
{
    type.Field("EventKey", &VoidEventListenerState::EventKey);
}

void CustomEventInvokerState::Run()
{
    // If a listener in the same graph is called during Invoke, the machine has already left this
    // node when the call returns, so nothing here may count on still being current.
    EventManager::Invoke(EventKey);
}

void CustomEventInvokerState::Bind(::Engine::TypeBuilder<CustomEventInvokerState>& type)
{
    type.Field("EventKey", &CustomEventInvokerState::EventKey);
}

void GameStatesInvokerState::Bind(::Engine::TypeBuilder<GameStatesInvokerState>& type)
{
    type.Field("GameState", &GameStatesInvokerState::GameState);
}

} // namespace Core::UI::Popups::Graph::Events
