/*
 * Steps two of the timers and supplies the clocks of the precise waits. Both steppers add up time
 * passed to Update and call back synchronously from inside it. The clocks just report engine time,
 * which the counter base class compares with the waits added so far.
 */
#include "core/routines/timers.h"

#include "core/extensions/exceptions.h"
#include "engine/time.h"

#include <chrono>

namespace Keelhart::Modules::Utils::Timers {

void CallbackTimer::Update(float value)
{
    if (!IsStarted) return;
    ElapsedTime += value;
    if (ElapsedTime >= Interval) {
        // Fires at most once per update: with Interval 1, Update(3.5) makes one call. The callback
        // still sees the elapsed time that triggered it.
        if (_callback) _callback();
        ElapsedTime = 0.0f;
    }
}

} // namespace Keelhart::Modules::Utils::Timers

namespace Keelhart::Modules::Utils {

using Extensions::Exceptions::InvalidArgumentError;

CustomFixedUpdate::CustomFixedUpdate(float fixedTimeStep, std::function<void()> fixedUpdateCallback,
                                     float maxAllowedTimestep)
    : FixedTimeStep(fixedTimeStep), MaxAllowedTimeStep(maxAllowedTimestep),
      _fixedUpdateCallback(std::move(fixedUpdateCallback))
{
    if (!_fixedUpdateCallback) throw InvalidArgumentError("CustomFixedUpdate needs a valid callback");
    // Each step has to raise _timer, or the loops in Update would not work off the time owed.
    if (fixedTimeStep <= 0.0f) throw InvalidArgumentError("TimeStep needs to be greater than 0");
}

CustomFixedUpdate::CustomFixedUpdate(std::function<void()> fixedUpdateCallback, float updatesPerSecond,
                                     float maxAllowedTimestep)
    : FixedTimeStep(1.0f / updatesPerSecond), MaxAllowedTimeStep(maxAllowedTimestep),
      _fixedUpdateCallback(std::move(fixedUpdateCallback))
{
    if (!_fixedUpdateCallback) throw InvalidArgumentError("CustomFixedUpdate needs a valid callback");
}

void CustomFixedUpdate::Update()
{
    Update(::Engine::Time::DeltaTime());
}

void CustomFixedUpdate::Update(float aDeltaTime)
{
    // With a step of 0.25, a delta of 0.6 takes _timer through -0.6, -0.35, -0.1 and 0.15: three
    // callbacks, with 0.15 credited to the next update.
    _timer -= aDeltaTime;
    if (MaxAllowedTimeStep <= 0.0f) {
        while (_timer < 0.0f) {
            _fixedUpdateCallback();
            _timer += FixedTimeStep;
        }
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(MaxAllowedTimeStep));
    // The clock is read between callbacks, so a slow callback runs to its end and can overshoot
    // the limit.
    while (_timer < 0.0f && Clock::now() < end) {
        _fixedUpdateCallback();
        _timer += FixedTimeStep;
    }
}

} // namespace Keelhart::Modules::Utils

namespace Keelhart::Modules::Utils::Yield {

// Also runs during construction through MarkCreation. The derived constructor makes that call
// because virtual dispatch from the base constructor could not reach this override.
double PreciseSecondsCounterScaled::GetCurrentTime() const
{
    return ::Engine::Time::GameTimeDouble();
}

double PreciseSecondsCounterUnscaled::GetCurrentTime() const
{
    return ::Engine::Time::UnscaledTimeDouble();
}

} // namespace Keelhart::Modules::Utils::Yield
