/*
 * Drives the flow in a loop: SetState hooks a state and runs it, Complete stores the successor and
 * raises Completed, and OnStateCompleted feeds that successor back into SetState. Events enter the
 * same loop through OnEventExecuted. Initialize must precede RunFromStart because it finds the
 * start node.
 */
#include "ui/graph/state_machine_graph.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "ui/graph/event_states.h"
#include "ui/graph/states.h"

#include <stdexcept>

namespace Core::UI::Popups::Graph {

void State::Complete(::Engine::NodePort* port)
{
    if (port == nullptr) {
        ::Engine::Log::Error("output is null");
        return;
    }
    ::Engine::NodePort* other = port->GetConnection(0);
    // Only connection 0 is followed; further connections on the port are ignored. This is set
    // before Completed is raised, because the handler reads NextState.
    _nextState = ::Engine::Ref<State>(other != nullptr ? dynamic_cast<State*>(&other->GetNode()) : nullptr);
    _isDone = true;
    // Cleanup comes before Completed, whose handler may run several later states before it
    // returns.
    OnEnded();
    Completed.Invoke(this);
}

StateMachineGraph& State::Graph()
{
    if (_stateMachine == nullptr) {
        _stateMachine = dynamic_cast<StateMachineGraph*>(GetGraph());
        if (_stateMachine == nullptr) throw std::logic_error("Cannot use state out of state machine");
    }
    return *_stateMachine;
}

StateMachineGraph::~StateMachineGraph()
{
    Dispose();
}

void StateMachineGraph::Initialize()
{
    // A new disposal and a cleared flag let the graph be initialised again after Dispose.
    _eventDisposal = std::make_unique<EventSystem::Runtime::Core::Dispose::EventDisposal>();
    _disposed = false;
    _startNode = ::Engine::Ref<States::StartupSceneNode>(FindNode<States::StartupSceneNode>());
    for (::Engine::Node* node : GetNodes())
        if (auto* listener = dynamic_cast<Events::EventListenerState*>(node))
            listener->Subscribe(
                ::Engine::Delegate<Events::EventListenerState*>(this, &StateMachineGraph::OnEventExecuted),
                *_eventDisposal);
}

void StateMachineGraph::RunFromStart()
{
    if (!_startNode) {
        ::Engine::Log::Error("start node not found in the graph");
        return;
    }
    SetState(_startNode.Get());
}

void StateMachineGraph::Detach()
{
    // The delegate is built anew, so it must name the same object and method as the one added in
    // SetState.
    if (State* current = _currentState.Get())
        current->Completed.Remove(::Engine::Delegate<State*>(this, &StateMachineGraph::OnStateCompleted));
    _currentState.Reset();
}

void StateMachineGraph::SetState(State* state)
{
    // Needed even when re-entering the current state: a second handler would otherwise advance the
    // machine twice per completion.
    Detach();
    if (state == nullptr) return; // the flow ended on a port that leads nowhere
    _currentState = ::Engine::Ref<State>(state);
    state->Completed.Add(::Engine::Delegate<State*>(this, &StateMachineGraph::OnStateCompleted));
    // Hooked up before this call, since a state may complete inside Run. Keep it last: on return,
    // _currentState may already be a later state.
    state->Run();
}

void StateMachineGraph::Dispose()
{
    // Raised first, so completions and events arriving during the teardown are ignored.
    _disposed = true;
    Detach();
    _startNode.Reset();
    if (_eventDisposal) _eventDisposal->Dispose();
}

void StateMachineGraph::OnStateCompleted(State* state)
{
    if (_disposed) return;
    SetState(state->NextState());
}

void StateMachineGraph::OnEventExecuted(Events::EventListenerState* listener)
{
    if (_disposed) return;
    SetState(listener);
}

} // namespace Core::UI::Popups::Graph
