// state_machine_behaviour.h: a state machine built from a scene object's direct children.
//
//   Machine (StateMachineBehaviour, StateMachineInitialization)
//   ├── Idle   (StateBehavior)      entering a state activates its object, leaving deactivates it
//   ├── Aim    (StateBehavior)
//   └── Fire   (StateBehavior)
//
// - States change by code or designer hooks (by child index or name, Next, Previous) and each frame
//   by the first ready transition of the current state.
// - Refused changes (re-entry without _allowReentry, a state that is not a direct child, an index
//   outside the children, negative ones included, an unknown name) change nothing, return null and
//   are logged only with _verbose.
// - The inner machine is made on first use with the starting state, which enters it; so starting
//   the machine enters the starting state, exits it and enters it again. With no starting state the
//   machine stays idle.
// - Exit() leaves the machine without a current state, inner machine included, so the frame tick
//   stops following the exited state and the next entry does not exit it again. A current state
//   whose object is destroyed is dropped the same way.
// Sections: StateBehaviorBase, StateBehavior, StateMachineBehaviour, StateMachineInitialization
#pragma once

#include "engine/component.h"
#include "services/state_machines/state_machine.h"

#include <memory>
#include <string>

namespace Keelhart::Modules::StateMachines::Runtime::Mono {

using Core::Interfaces::IState;

class StateBehaviorBase : public ::Engine::Behaviour, public IState {
    ENG_OBJECT(StateBehaviorBase, ::Engine::Behaviour)
public:
    std::vector<Halvek::Toolkit::StateMachines::Runtime::Core::StateTransition> _transitions;
    ::Engine::BoundEvent<> _onEnter;
    ::Engine::BoundEvent<> _onExit;

    static void Bind(::Engine::TypeBuilder<StateBehaviorBase>& type);
};

class StateBehavior : public StateBehaviorBase {
    ENG_OBJECT(StateBehavior, StateBehaviorBase)
public:
    IState* ProcessTransitions() override;
    /// Activates this object, then raises _onEnter.
    void Enter() override;
    /// Deactivates this object, then raises _onExit.
    void Exit() override;
};

class StateMachineBehaviour final : public ::Engine::Behaviour {
    ENG_OBJECT(StateMachineBehaviour, ::Engine::Behaviour)
public:
    StateBehavior* CurrentState() const { return _currentState.Get(); }
    bool GetAtFirst() const { return AtFirst; }
    bool GetAtLast() const { return AtLast; }
    /// The inner machine, made on first use (which enters the starting state).
    Halvek::Toolkit::StateMachines::Runtime::Core::StateMachine& StateMachine();

    void StartMachine();
    StateBehavior* ChangeState(int childIndex);
    StateBehavior* ChangeState(const std::string& state);
    void ChangeState(StateBehavior* state);
    StateBehavior* Next(bool exitIfLast);
    StateBehavior* Previous(bool exitIfFirst);
    void Exit();
    void Tick();

    ::Engine::Ref<StateBehavior> _startingState;
    bool _allowReentry = false;
    bool _verbose = false;

    static void Bind(::Engine::TypeBuilder<StateMachineBehaviour>& type);

protected:
    void OnFrame() override { Tick(); }

private:
    void Enter(StateBehavior& state);
    StateBehavior* ChangeStateInternal(StateBehavior* state);
    void Log(const std::string& message) const;
    const std::string& ObjectName() const { return GetSceneObject().GetName(); }
    void TrackInnerState();

    ::Engine::Ref<StateBehavior> _currentState;
    bool AtFirst = false;
    bool AtLast = false;
    std::unique_ptr<Halvek::Toolkit::StateMachines::Runtime::Core::StateMachine> _stateMachine;
    // The inner machine holds plain pointers: the state component last handed to it, so a
    // destroyed one is forgotten instead of called.
    ::Engine::Ref<StateBehavior> _innerState;
    const IState* _innerStateKey = nullptr;
};

/// Deactivates the machine's states when created and starts the machine on its first frame.
class StateMachineInitialization final : public ::Engine::Behaviour {
    ENG_OBJECT(StateMachineInitialization, ::Engine::Behaviour)
protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    ::Engine::Ref<StateMachineBehaviour> _stateMachine;
};

} // namespace Keelhart::Modules::StateMachines::Runtime::Mono
