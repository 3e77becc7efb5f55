// routine_utility.h: a persistent host for routines that belong to no particular component.
//
//   RoutineUtility::RunAfterSecondsDelay([] { ... }, 2.0f);
// - Every call goes through Dispatcher::Invoke, so it may come from any thread and returns once the
//   main thread has acted. The host is StaticInstance's Instance(): with none alive or in the
//   scene the calls throw "[...RoutineUtility] Instance not found!".
// - RunAfterFrameDelay(action, 0) runs the action inside the call; each further frame is one
//   end-of-frame wait. Seconds are scaled game time.
#pragma once

#include "core/singletons/static_instance.h"

#include <chrono>
#include <functional>

namespace Keelhart::Modules::Utils::Routines {

class RoutineUtility final : public Singletons::Runtime::Engine::MonoSingleton<RoutineUtility> {
    ENG_OBJECT(RoutineUtility, Singletons::Runtime::Engine::MonoSingleton<RoutineUtility>)
public:
    static ::Engine::RoutineHandle Run(::Engine::Routine routine);
    /// Stops the routine when a handle is given.
    static void StopRunning(const ::Engine::RoutineHandle& handle);
    static ::Engine::RoutineHandle RunAfterFrameDelay(std::function<void()> action, int framesToWait);
    static ::Engine::RoutineHandle RunAfterOneFrame(std::function<void()> action);
    static ::Engine::RoutineHandle RunAfterSecondsDelay(std::function<void()> action, float secondsToWait);
    static void RunAfterDelay(std::function<void()> action, std::chrono::duration<double> delay);

    static void Bind(::Engine::TypeBuilder<RoutineUtility>& type);

private:
    static ::Engine::Routine FrameDelay(std::function<void()> action, int framesToWait);
    static ::Engine::Routine SecondsDelay(std::function<void()> action, float secondsToWait);
};

} // namespace Keelhart::Modules::Utils::Routines
