// state_machine_graph.h: a node graph run as a state machine; the popup flow of a scene.
//
//   start ──Output──▶ condition ──False──▶ popup ──OnClose──▶ ...
//                               └─True───▶ ...        └─ExitButtons 0──▶ ...
//
// - Every node is a State. A running state leaves through one of its named output ports
//   (Complete); the node at the other end of that port's connection becomes the current state and
//   runs. A state that completes inside Run moves the machine on before SetState returns.
// - Listener states are live from Initialize to Dispose: their event moves the machine to them
//   from wherever it stands. The state left that way keeps its own work (an open popup, a timer),
//   but its completion no longer moves the machine.
// - A port without a connection (or leading to a node that is no state) ends the flow quietly:
//   the machine then holds no current state.
// - After Dispose the machine ignores every completion, including ones of work started before.
// - The graph asset carries the run-time state, so one executor at a time runs a graph.
// Sections: StateTransition, State, StateMachineGraph, PopupsGraph
#pragma once

#include "engine/event.h"
#include "engine/graph/node_graph.h"
#include "services/events/dispose.h"

#include <memory>
#include <string>
#include <string_view>

namespace Core::UI::Popups::Graph {

namespace Events {
class EventListenerState;
}
namespace States {
class StartupSceneNode;
}

class StateMachineGraph;

/// The value type of the state ports (the machine reads nothing from it).
struct StateTransition {
    virtual ~StateTransition() = default;
};

/// A named exit transition of a popup (a button's `CloseWithTransition` name).
struct PopupTransition : StateTransition {
    std::string Target;
};

class State : public ::Engine::Node {
    ENG_OBJECT(State, ::Engine::Node)
public:
    /// Raised with the state when it leaves through a port.
    ::Engine::Event<State*> Completed;
    bool IsDone() const { return _isDone; }
    /// The state the last completion leads to; null when the port led nowhere.
    State* NextState() const { return _nextState.Get(); }

    /// Starts the state's work.
    virtual void Run() = 0;
    /// Leaves the state through `port`: null logs "output is null" and the state stays current.
    void Complete(::Engine::NodePort* port);
    /// Leaves through the output port of that name.
    void Complete(std::string_view outputName) { Complete(GetOutputPort(outputName)); }

    /// The owning graph as a state machine; throws when the node sits in another kind of graph.
    StateMachineGraph& Graph();

protected:
    /// Runs while the state completes, before the machine moves on.
    virtual void OnEnded() {}

private:
    bool _isDone = false;
    ::Engine::Ref<State> _nextState;
    StateMachineGraph* _stateMachine = nullptr;
};

class StateMachineGraph : public ::Engine::NodeGraph {
    ENG_OBJECT(StateMachineGraph, ::Engine::NodeGraph)
public:
    ~StateMachineGraph() override;

    State* CurrentState() const { return _currentState.Get(); }

    /// Finds the start node and subscribes every listener state.
    void Initialize();
    /// Enters the start node; without one logs "start node not found in the graph" and stays idle.
    void RunFromStart();
    /// Makes `state` current and runs it; null ends the flow (no current state).
    void SetState(State* state);
    /// Ends every listener subscription and lets go of the current state.
    void Dispose();

    void OnStateCompleted(State* state);
    void OnEventExecuted(Events::EventListenerState* listener);

private:
    void Detach();

    ::Engine::Ref<State> _currentState;
    std::unique_ptr<EventSystem::Runtime::Core::Dispose::EventDisposal> _eventDisposal;
    ::Engine::Ref<States::StartupSceneNode> _startNode;
    bool _disposed = false;
};

/// The asset type the scene's executor runs.
class PopupsGraph final : public StateMachineGraph {
    ENG_OBJECT(PopupsGraph, StateMachineGraph)
};

} // namespace Core::UI::Popups::Graph
