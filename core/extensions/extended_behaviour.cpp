/*
 * Runs callbacks later by wrapping them in coroutines, which the public methods pass to
 * StartRoutine.
 */
#include "core/extensions/extended_behaviour.h"

namespace Keelhart::Modules::Extensions::EngineTypes {

// Parameters are taken by value so that the coroutine frame owns them after the caller's arguments
// are gone.
Engine::Routine ExtendedBehaviour::AtTime(float time, std::function<void()> endAction)
{
    co_await Engine::WaitSeconds(time);
    if (endAction) endAction();
}

Engine::Routine ExtendedBehaviour::AtCondition(std::function<bool()> cond, std::function<void()> endAction)
{
    while (!cond())
        co_await Engine::NextFrame();
    if (endAction) endAction();
    co_await Engine::NextFrame();
}

Engine::RoutineHandle ExtendedBehaviour::InvokeAtTime(float time, std::function<void()> endAction)
{
    return StartRoutine(AtTime(time, std::move(endAction)));
}

Engine::RoutineHandle ExtendedBehaviour::InvokeAtCondition(std::function<bool()> cond, std::function<void()> endAction)
{
    // Calling an empty std::function throws bad_function_call, so a missing condition is replaced
    // by one that already holds.
    if (!cond) cond = [] { return true; };
    return StartRoutine(AtCondition(std::move(cond), std::move(endAction)));
}

} // namespace Keelhart::Modules::Extensions::EngineTypes
