// state_machine.h: the plain state-machine toolkit: states, transitions and the inner machine.
//
// - A transition is ready when all of its conditions are met (no conditions: always ready); a
//   state's ProcessTransitions gives the NextState of its first ready transition.
// - StateMachine::ChangeState exits the current state (if any) and enters the new one (if any); its
//   constructor enters the starting state. Tick follows the current state's transitions and does
//   nothing while there is no current state.
// Sections: interfaces, StateTransition, StateBase and State, StateMachine
#pragma once

#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Keelhart::Modules::StateMachines::Runtime::Core::Interfaces {

class IState {
public:
    virtual ~IState() = default;
    /// The state to go to next, or null.
    virtual IState* ProcessTransitions() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void ChangeState(IState* state) = 0;
    virtual void Tick() = 0;
    virtual bool NeedTransition(IState*& nextState) = 0;
};

/// A condition of a transition; no kind exists yet, so every transition is unconditional.
class IStateTransitionCondition {
public:
    virtual ~IStateTransitionCondition() = default;
    virtual bool IsMet() const = 0;
};

} // namespace Keelhart::Modules::StateMachines::Runtime::Core::Interfaces

namespace Keelhart::Modules::StateMachines::Runtime::Mono {
class StateBehavior;
} // namespace Keelhart::Modules::StateMachines::Runtime::Mono

namespace Halvek::Toolkit::StateMachines::Runtime::Core {

using Keelhart::Modules::StateMachines::Runtime::Core::Interfaces::IState;
using Keelhart::Modules::StateMachines::Runtime::Core::Interfaces::IStateMachine;
using Keelhart::Modules::StateMachines::Runtime::Core::Interfaces::IStateTransitionCondition;

struct StateTransition {
    ::Engine::Ref<Keelhart::Modules::StateMachines::Runtime::Mono::StateBehavior> NextState;
    std::vector<std::shared_ptr<IStateTransitionCondition>> _conditions;

    bool ShouldTransition() const;
    static void Bind(::Engine::TypeBuilder<StateTransition>& type);
};

/// The NextState of the first ready transition, or null.
IState* FirstReadyState(const std::vector<StateTransition>& transitions);

class StateBase : public IState {
public:
    std::vector<StateTransition> _transitions;
    ::Engine::BoundEvent<> _onEnter;
    ::Engine::BoundEvent<> _onExit;
};

/// A state that only raises its events.
class State : public StateBase {
public:
    IState* ProcessTransitions() override { return FirstReadyState(_transitions); }
    void Enter() override { _onEnter.Invoke(); }
    void Exit() override { _onExit.Invoke(); }
    static void Bind(::Engine::TypeBuilder<State>& type);
};

class StateMachine final : public IStateMachine {
public:
    explicit StateMachine(IState* startingState) { ChangeState(startingState); }

    void ChangeState(IState* state) override;
    void Tick() override;
    bool NeedTransition(IState*& nextState) override;

    IState* CurrentState = nullptr;
};

} // namespace Halvek::Toolkit::StateMachines::Runtime::Core
