/*
 * Decides when a transition's start and completion callbacks run. The animated router keeps both
 * as members until an animation event or a direct call releases them, while the delayed one runs
 * the start itself and leaves the completion in a timer.
 */
#include "ui/root_providers/action_routers.h"

namespace Halvek::Toolkit::RootProviders::Runtime::Routers {

void AnimatedActionRouter::Init(Callback onStarted, Callback onCompleted)
{
    _started = std::move(onStarted);
    _completed = std::move(onCompleted);
    // Both callbacks are stored by now, so a start callback that leads straight to OnCompleted
    // finds its completion.
    if (_callOnStarted) OnStarted();
}

void AnimatedActionRouter::OnStarted()
{
    // Cleared before the call: the callback may Init again.
    Callback call = std::move(_started);
    _started = nullptr;
    if (call) call();
}

void AnimatedActionRouter::OnCompleted()
{
    // Taken out and cleared before the call, so a completion that calls Init again keeps its newly
    // stored callbacks, and a repeated event finds nothing to run.
    Callback call = std::move(_completed);
    _completed = nullptr;
    if (call) call();
}

void AnimatedActionRouter::OnAnimationEvent(const Engine::AnimationEvent& event)
{
    if (event.function == "OnStarted")
        OnStarted();
    else if (event.function == "OnCompleted")
        OnCompleted();
}

void AnimatedActionRouter::OnDestroyed()
{
    _started = nullptr;
    _completed = nullptr;
}

void AnimatedActionRouter::Bind(Engine::TypeBuilder<AnimatedActionRouter>& type)
{
    type.Field("_callOnStarted", &AnimatedActionRouter::_callOnStarted)
        .Method("OnStarted", &AnimatedActionRouter::OnStarted)
        .Method("OnCompleted", &AnimatedActionRouter::OnCompleted);
}

} // namespace Halvek::Toolkit::RootProviders::Runtime::Routers

namespace Misc::RootProviders::Runtime::Routers {

void DelayedActionRouter::Init(Callback onStarted, Callback onCompleted)
{
    // The previous Init's completion must not end this transition.
    StopAllRoutines();
    if (onStarted) onStarted();
    InvokeAtTime(_delay, [onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

void DelayedActionRouter::OnCompleted(Callback onComplete)
{
    // Stopped first, so the timed completion cannot follow this one.
    StopAllRoutines();
    if (onComplete) onComplete();
}

void DelayedActionRouter::OnDestroyed()
{
    StopAllRoutines();
}

void DelayedActionRouter::Bind(Engine::TypeBuilder<DelayedActionRouter>& type)
{
    type.Field("_delay", &DelayedActionRouter::_delay);
}

} // namespace Misc::RootProviders::Runtime::Routers
