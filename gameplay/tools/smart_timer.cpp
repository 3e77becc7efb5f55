/*
 * Runs a countdown as a routine on the host behaviour and publishes its state through two flags.
 */
#include "gameplay/tools/smart_timer.h"

#include "engine/world.h"

namespace Keelhart::Tidewall::Runtime::Tools {

void SmartTimer::Stop()
{
    // After a normal finish _isActive is already false, so the leftover handle is just dropped.
    if (_isActive && _owner) _owner->StopRoutine(_timerRoutine);
    _timerRoutine = {};
    _isActive = false;
}

void SmartTimer::Start(float seconds, bool ignoreTimeScale)
{
    Stop();
    _isFinished = false;
    // Without a live host the timer stays inactive and unfinished.
    if (!_owner) return;
    _timerRoutine = _owner->StartRoutine(Countdown(seconds, ignoreTimeScale));
}

::Engine::Routine SmartTimer::Countdown(float seconds, bool ignoreTimeScale)
{
    _isActive = true;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await ::Engine::NextFrame();
        const ::Engine::TimeState& time = _owner->GetWorld().GetTime();
        elapsed += ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    }
    _isFinished = true;
    _isActive = false;
}

} // namespace Keelhart::Tidewall::Runtime::Tools
