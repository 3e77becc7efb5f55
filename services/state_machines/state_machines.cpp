#include "engine/log.h"
#include "engine/scene_object.h"
#include "services/state_machines/state_machine_behaviour.h"

namespace Halvek::Toolkit::StateMachines::Runtime::Core {

bool StateTransition::ShouldTransition() const
{
    for (const auto& condition : _conditions)
        if (condition && !condition->IsMet()) return false;
    return true;
}

void StateTransition::Bind(::Engine::TypeBuilder<StateTransition>& type)
{
    type.Field("NextState", &StateTransition::NextState);
    type.Field("_conditions", &StateTransition::_conditions);
}

IState* FirstReadyState(const std::vector<StateTransition>& transitions)
{
    for (const StateTransition& transition : transitions)
        if (transition.ShouldTransition()) return transition.NextState.Get();
    return nullptr;
}

void State::Bind(::Engine::TypeBuilder<State>& type)
{
    type.Field("_transitions", &State::_transitions);
    type.Field("_onEnter", &State::_onEnter);
    type.Field("_onExit", &State::_onExit);
}

void StateMachine::ChangeState(IState* state)
{
    if (CurrentState != nullptr) CurrentState->Exit();
    CurrentState = state;
    if (state != nullptr) state->Enter();
}

bool StateMachine::NeedTransition(IState*& nextState)
{
    nextState = CurrentState != nullptr ? CurrentState->ProcessTransitions() : nullptr;
    return nextState != nullptr;
}

void StateMachine::Tick()
{
    IState* next = nullptr;
    if (NeedTransition(next)) ChangeState(next);
}

} // namespace Halvek::Toolkit::StateMachines::Runtime::Core

namespace Keelhart::Modules::StateMachines::Runtime::Mono {

void StateBehaviorBase::Bind(::Engine::TypeBuilder<StateBehaviorBase>& type)
{
    type.Field("_transitions", &StateBehaviorBase::_transitions);
    type.Field("_onEnter", &StateBehaviorBase::_onEnter);
    type.Field("_onExit", &StateBehaviorBase::_onExit);
}

IState* StateBehavior::ProcessTransitions()
{
    return Halvek::Toolkit::StateMachines::Runtime::Core::FirstReadyState(_transitions);
}

void StateBehavior::Enter()
{
    GetSceneObject().SetActive(true);
    _onEnter.Invoke();
}

void StateBehavior::Exit()
{
    GetSceneObject().SetActive(false);
    _onExit.Invoke();
}

Halvek::Toolkit::StateMachines::Runtime::Core::StateMachine& StateMachineBehaviour::StateMachine()
{
    if (!_stateMachine) {
        _stateMachine =
            std::make_unique<Halvek::Toolkit::StateMachines::Runtime::Core::StateMachine>(_startingState.Get());
        TrackInnerState();
    } else if (_stateMachine->CurrentState != nullptr && _stateMachine->CurrentState == _innerStateKey &&
               !_innerState) {
        _stateMachine->CurrentState = nullptr;
        _innerStateKey = nullptr;
    }
    return *_stateMachine;
}

void StateMachineBehaviour::TrackInnerState()
{
    _innerStateKey = _stateMachine->CurrentState;
    _innerState = ::Engine::Ref<StateBehavior>(dynamic_cast<StateBehavior*>(_stateMachine->CurrentState));
}

void StateMachineBehaviour::Tick()
{
    IState* next = nullptr;
    if (!StateMachine().NeedTransition(next)) return;
    // Transitions point at state components; anything else cannot be entered from here.
    if (auto* state = dynamic_cast<StateBehavior*>(next)) Enter(*state);
}

void StateMachineBehaviour::StartMachine()
{
    if (_startingState) ChangeStateInternal(_startingState.Get());
}

StateBehavior* StateMachineBehaviour::ChangeStateInternal(StateBehavior* state)
{
    if (state == nullptr) return nullptr;
    if (_currentState && !_allowReentry && _currentState.Get() == state) {
        Log("State change ignored. State machine " + ObjectName() + " already in " + state->GetName() + " state.");
        return nullptr;
    }
    if (state->GetTransform().GetParent() != &GetTransform()) {
        Log("State " + state->GetName() + " is not a child of " + ObjectName() +
            " StateMachine state change canceled.");
        return nullptr;
    }
    Enter(*state);
    return _currentState.Get();
}

void StateMachineBehaviour::Enter(StateBehavior& state)
{
    _currentState = ::Engine::Ref<StateBehavior>(&state);
    const int index = state.GetTransform().GetSiblingIndex();
    AtFirst = index == 0;
    AtLast = index == GetTransform().GetChildCount() - 1;
    StateMachine().ChangeState(&state);
    TrackInnerState();
    Log("(+) " + ObjectName() + " ENTERED state " + state.GetName());
}

StateBehavior* StateMachineBehaviour::ChangeState(int childIndex)
{
    if (childIndex < 0 || childIndex >= GetTransform().GetChildCount()) {
        Log("Index is greater than the amount of states in the StateMachine " + ObjectName() +
            " please verify the index you are trying to change to.");
        return nullptr;
    }
    return ChangeStateInternal(GetTransform().GetChild(childIndex)->GetComponent<StateBehavior>());
}

StateBehavior* StateMachineBehaviour::ChangeState(const std::string& state)
{
    ::Engine::Transform* child = GetTransform().Find(state);
    if (child == nullptr) {
        Log(ObjectName() + " does not contain a state by the name of " + state +
            " please verify the name of the state you are trying to reach.");
        return nullptr;
    }
    return ChangeStateInternal(child->GetComponent<StateBehavior>());
}

void StateMachineBehaviour::ChangeState(StateBehavior* state)
{
    ChangeStateInternal(state);
}

StateBehavior* StateMachineBehaviour::Next(bool exitIfLast)
{
    if (!_currentState) return ChangeState(0);
    const int index = _currentState->GetTransform().GetSiblingIndex();
    if (index < GetTransform().GetChildCount() - 1) return ChangeState(index + 1);
    if (!exitIfLast) return _currentState.Get();
    Exit();
    return nullptr;
}

StateBehavior* StateMachineBehaviour::Previous(bool exitIfFirst)
{
    if (!_currentState) return ChangeState(0);
    const int index = _currentState->GetTransform().GetSiblingIndex();
    if (index > 0) return ChangeState(index - 1);
    if (!exitIfFirst) return _currentState.Get();
    Exit();
    return nullptr;
}

void StateMachineBehaviour::Exit()
{
    StateBehavior* current = _currentState.Get();
    if (current == nullptr) return;
    Log("(-) " + ObjectName() + " EXITED state: " + current->GetName());
    AtFirst = false;
    AtLast = false;
    current->Exit();
    _currentState.Reset();
    if (_stateMachine) _stateMachine->CurrentState = nullptr;
}

void StateMachineBehaviour::Log(const std::string& message) const
{
    if (_verbose) ::Engine::Log::Info(message);
}

void StateMachineBehaviour::Bind(::Engine::TypeBuilder<StateMachineBehaviour>& type)
{
    type.Field("_startingState", &StateMachineBehaviour::_startingState);
    type.Field("_allowReentry", &StateMachineBehaviour::_allowReentry);
    type.Field("_verbose", &StateMachineBehaviour::_verbose);
    type.Method("StartMachine", &StateMachineBehaviour::StartMachine);
    type.Method("ChangeState",
                static_cast<StateBehavior* (StateMachineBehaviour::*)(int)>(&StateMachineBehaviour::ChangeState));
    type.Method("Next", &StateMachineBehaviour::Next);
    type.Method("Previous", &StateMachineBehaviour::Previous);
    type.Method("Exit", &StateMachineBehaviour::Exit);
}

void StateMachineInitialization::OnCreated()
{
    _stateMachine = ::Engine::Ref<StateMachineBehaviour>(GetComponent<StateMachineBehaviour>());
    for (::Engine::Transform* child : std::vector<::Engine::Transform*>(GetTransform().GetChildren()))
        child->GetSceneObject().SetActive(false);
}

void StateMachineInitialization::OnFirstFrame()
{
    if (_stateMachine) _stateMachine->StartMachine();
}

} // namespace Keelhart::Modules::StateMachines::Runtime::Mono
