// smart_timer.h: a restartable countdown hosted by a behaviour.
//
//   SmartTimer ticks(*this);
//   ticks.Start(0.5f, false);       // IsFinished() turns true once 0.5 s of scaled time went by
// - Start stops a running countdown first; the first step runs at once, so 0 or less finishes
//   inside Start. Frame deltas are added until the duration is reached (unscaled with
//   ignoreTimeScale), so a time scale of 0 holds the countdown.
// - The countdown dies with its host's activity; destroying the timer stops it.
#pragma once

#include "engine/component.h"

namespace Keelhart::Tidewall::Runtime::Tools {

class SmartTimer {
public:
    explicit SmartTimer(::Engine::Behaviour& owner) : _owner(&owner) {}
    ~SmartTimer() { Stop(); }
    SmartTimer(const SmartTimer&) = delete;
    SmartTimer& operator=(const SmartTimer&) = delete;

    void Start(float seconds, bool ignoreTimeScale);
    bool IsFinished() const { return _isFinished; }
    bool IsActive() const { return _isActive; }

private:
    ::Engine::Routine Countdown(float seconds, bool ignoreTimeScale);
    void Stop();

    ::Engine::Ref<::Engine::Behaviour> _owner;
    bool _isActive = false;
    ::Engine::RoutineHandle _timerRoutine;
    bool _isFinished = false;
};

} // namespace Keelhart::Tidewall::Runtime::Tools
