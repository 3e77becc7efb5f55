// extended_behaviour.h: a behaviour base that runs an action after a delay or once a condition holds.
//
// - InvokeAtTime waits `time` seconds of scaled game time (never less than one frame) and runs the
//   action.
// - InvokeAtCondition tests the condition at once, inside the call, and then once per frame; when it
//   first holds it runs the action, waits one more frame and ends.
// - The routines belong to this behaviour: deactivating or destroying its object stops them.
#pragma once

#include "engine/component.h"

#include <functional>

namespace Keelhart::Modules::Extensions::EngineTypes {

class ExtendedBehaviour : public Engine::Behaviour {
    ENG_OBJECT(ExtendedBehaviour, Engine::Behaviour)
public:
    Engine::RoutineHandle InvokeAtTime(float time, std::function<void()> endAction);
    Engine::RoutineHandle InvokeAtCondition(std::function<bool()> cond, std::function<void()> endAction);
    /// Makes sure this object has a T.
    template <class T> void GetOrAddComponent()
    {
        if (GetComponent<T>() == nullptr) GetSceneObject().template AddComponent<T>();
    }

private:
    static Engine::Routine AtTime(float time, std::function<void()> endAction);
    static Engine::Routine AtCondition(std::function<bool()> cond, std::function<void()> endAction);
};

} // namespace Keelhart::Modules::Extensions::EngineTypes
