// event_states.h: states that hear or raise events of the event manager.
//
// - A listener state is subscribed while its graph is initialised; when its event is raised the
//   machine jumps to it, and it passes on at once through "Output".
// - An invoker state raises its event (or does nothing) and never completes: the flow stops there
//   unless a listener takes over.
// Sections: EventListenerState, listeners, EventInvokerState, invokers
#pragma once

#include "gameplay/startup/run_events.h"
#include "ui/graph/state_machine_graph.h"

#include <string>

namespace Core::UI::Popups::Graph::Events {

class EventListenerState : public State {
    ENG_OBJECT(EventListenerState, State)
public:
    EventListenerState() { AddOutput("Output"); }
    void Run() override { Complete("Output"); }
    /// Subscribes to the node's event, adding the subscription to `disposal`; when the event is
    /// raised, `callback` is called with this node.
    virtual void Subscribe(::Engine::Delegate<EventListenerState*> callback,
                           EventSystem::Runtime::Core::Dispose::EventDisposal& disposal) = 0;

protected:
    void OnRaised();

    ::Engine::Delegate<EventListenerState*> _callback;
};

/// Hears a game-state event (keyed by the enum value).
class GameStatesListenerState final : public EventListenerState {
    ENG_OBJECT(GameStatesListenerState, EventListenerState)
public:
    GameStatesEM GameState = GameStatesEM::Paused;

    void Subscribe(::Engine::Delegate<EventListenerState*> callback,
                   EventSystem::Runtime::Core::Dispose::EventDisposal& disposal) override;
    static void Bind(::Engine::TypeBuilder<GameStatesListenerState>& type);
};

/// Hears a plain event keyed by text.
class VoidEventListenerState final : public EventListenerState {
    ENG_OBJECT(VoidEventListenerState, EventListenerState)
public:
    std::string EventKey;

    void Subscribe(::Engine::Delegate<EventListenerState*> callback,
                   EventSystem::Runtime::Core::Dispose::EventDisposal& disposal) override;
    static void Bind(::Engine::TypeBuilder<VoidEventListenerState>& type);
};

class EventInvokerState : public State {
    ENG_OBJECT(EventInvokerState, State)
public:
    EventInvokerState() { AddInput("Input"); }
};

/// Raises the plain event keyed by `EventKey` each time it is entered.
class CustomEventInvokerState final : public EventInvokerState {
    ENG_OBJECT(CustomEventInvokerState, EventInvokerState)
public:
    std::string EventKey;

    void Run() override;
    static void Bind(::Engine::TypeBuilder<CustomEventInvokerState>& type);
};

/// Holds a game-state value but raises nothing: the flow ends here.
class GameStatesInvokerState final : public EventInvokerState {
    ENG_OBJECT(GameStatesInvokerState, EventInvokerState)
public:
    GameStatesEM GameState = GameStatesEM::Paused;

    void Run() override {}
    static void Bind(::Engine::TypeBuilder<GameStatesInvokerState>& type);
};

} // namespace Core::UI::Popups::Graph::Events
