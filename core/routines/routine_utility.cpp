/*
 * Wraps an action in a frame-counting or seconds coroutine and starts it on the shared host
 * through Run, whose handle StopRunning accepts.
 */
#include "core/routines/routine_utility.h"

#include "core/routines/dispatcher.h"

namespace Keelhart::Modules::Utils::Routines {

::Engine::RoutineHandle RoutineUtility::Run(::Engine::Routine routine)
{
    ::Engine::RoutineHandle handle;
    // Capturing locals by reference works only because Invoke returns after the lambda has run;
    // handle is filled by then.
    Dispatcher::Invoke([&] { handle = Instance().StartRoutine(std::move(routine)); });
    return handle;
}

void RoutineUtility::StopRunning(const ::Engine::RoutineHandle& handle)
{
    Dispatcher::Invoke([&] {
        // The handle is tested first, so an empty one never asks for the host.
        if (handle) Instance().StopRoutine(handle);
    });
}

::Engine::RoutineHandle RoutineUtility::RunAfterFrameDelay(std::function<void()> action, int framesToWait)
{
    return Run(FrameDelay(std::move(action), framesToWait));
}

::Engine::RoutineHandle RoutineUtility::RunAfterOneFrame(std::function<void()> action)
{
    return RunAfterFrameDelay(std::move(action), 1);
}

::Engine::RoutineHandle RoutineUtility::RunAfterSecondsDelay(std::function<void()> action, float secondsToWait)
{
    return Run(SecondsDelay(std::move(action), secondsToWait));
}

void RoutineUtility::RunAfterDelay(std::function<void()> action, std::chrono::duration<double> delay)
{
    // The handle is dropped here, so a caller that may have to cancel needs RunAfterSecondsDelay
    // instead.
    RunAfterSecondsDelay(std::move(action), static_cast<float>(delay.count()));
}

::Engine::Routine RoutineUtility::FrameDelay(std::function<void()> action, int framesToWait)
{
    // The by-value action lives in the coroutine frame across the waits. A negative count skips
    // the loop just as 0 does.
    for (int i = 0; i < framesToWait; ++i)
        co_await ::Engine::EndOfFrame();
    if (action) action();
}

::Engine::Routine RoutineUtility::SecondsDelay(std::function<void()> action, float secondsToWait)
{
    co_await ::Engine::WaitSeconds(secondsToWait);
    if (action) action();
}

void RoutineUtility::Bind(::Engine::TypeBuilder<RoutineUtility>& type)
{
    BindKeepAlive(type);
}

} // namespace Keelhart::Modules::Utils::Routines
