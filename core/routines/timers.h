// timers.h: timers fed by the caller each frame, a fixed-step accumulator and drift-free waits.
//
// - CallbackTimer fires when its elapsed time reaches the interval and restarts from 0 (the excess
//   is dropped). Timer counts down to 0 or just below and stays there.
// - CustomFixedUpdate runs its callback once per whole step owed; with MaxAllowedTimeStep > 0 it
//   stops after that many real seconds and leaves the rest owed for the next update.
// - WaitForSecondsPrecise adds its seconds to a shared counter, so successive waits measure from
//   the counter's creation and frame rounding does not add up.
// Sections: CallbackTimer, Timer, CustomFixedUpdate, PreciseSecondsCounter, WaitForSecondsPrecise
#pragma once

#include "engine/routine.h"

#include <functional>
#include <memory>

namespace Keelhart::Modules::Utils::Timers {

class CallbackTimer {
public:
    CallbackTimer(float interval, std::function<void()> callback) : Interval(interval), _callback(std::move(callback))
    {
    }

    void Update(float value);
    void Start() { IsStarted = true; }
    void Unpause() { IsStarted = true; }
    void Pause() { IsStarted = false; }
    void Stop()
    {
        IsStarted = false;
        ElapsedTime = 0.0f;
    }
    void Reset() { ElapsedTime = 0.0f; }
    float GetInterval() const { return Interval; }
    bool GetIsStarted() const { return IsStarted; }

    float ElapsedTime = 0.0f;

private:
    float Interval;
    bool IsStarted = false;
    std::function<void()> _callback;
};

} // namespace Keelhart::Modules::Utils::Timers

class Timer {
public:
    explicit Timer(float time) : initTime(time), currentTime(time) {}
    void Update(float deltaTime)
    {
        if (currentTime > 0.0f) currentTime -= deltaTime;
    }
    bool IsFinish() const { return currentTime <= 0.0f; }
    void Reload() { currentTime = initTime; }
    void ChangeInitTime(float value) { initTime = currentTime = value; }

    float initTime;
    float currentTime;
};

namespace Keelhart::Modules::Utils {

class CustomFixedUpdate {
public:
    /// Throws InvalidArgumentError for an absent callback or a step of 0 or below.
    CustomFixedUpdate(float fixedTimeStep, std::function<void()> fixedUpdateCallback, float maxAllowedTimestep = 0.0f);
    /// The step is 1 / updatesPerSecond (not checked).
    CustomFixedUpdate(std::function<void()> fixedUpdateCallback, float updatesPerSecond, float maxAllowedTimestep);

    /// Feeds the engine's frame time.
    void Update();
    void Update(float aDeltaTime);

    float GetUpdatesPerSecond() const { return 1.0f / FixedTimeStep; }
    void SetUpdatesPerSecond(float value) { FixedTimeStep = 1.0f / value; }
    /// Seconds owed (negative) or ahead (positive).
    float GetTimer() const { return _timer; }

    float FixedTimeStep = 0.0f;
    float MaxAllowedTimeStep = 0.0f;

private:
    std::function<void()> _fixedUpdateCallback;
    float _timer = 0.0f;
};

} // namespace Keelhart::Modules::Utils

namespace Keelhart::Modules::Utils::Yield {

class PreciseSecondsCounter {
public:
    virtual ~PreciseSecondsCounter() = default;
    void AddWait(float seconds) { _totalWaitTime += seconds; }
    bool TotalWaitTimeMet() const { return GetCurrentTime() >= _timeOnCreation + _totalWaitTime; }

protected:
    PreciseSecondsCounter() = default;
    /// Call from the derived constructor, once GetCurrentTime works.
    void MarkCreation() { _timeOnCreation = GetCurrentTime(); }
    virtual double GetCurrentTime() const = 0;

private:
    double _timeOnCreation = 0.0;
    double _totalWaitTime = 0.0;
};

/// Scaled game time.
class PreciseSecondsCounterScaled final : public PreciseSecondsCounter {
public:
    PreciseSecondsCounterScaled() { MarkCreation(); }

protected:
    double GetCurrentTime() const override;
};

/// Unscaled time.
class PreciseSecondsCounterUnscaled final : public PreciseSecondsCounter {
public:
    PreciseSecondsCounterUnscaled() { MarkCreation(); }

protected:
    double GetCurrentTime() const override;
};

/// co_await ::Engine::WaitFor(wait) with a WaitForSecondsPrecise kept alive by the routine.
class WaitForSecondsPrecise final : public ::Engine::WaitCondition {
public:
    WaitForSecondsPrecise(std::shared_ptr<PreciseSecondsCounter> counter, float seconds) : _counter(std::move(counter))
    {
        _counter->AddWait(seconds);
    }
    bool KeepWaiting() override { return !_counter->TotalWaitTimeMet(); }

private:
    std::shared_ptr<PreciseSecondsCounter> _counter;
};

} // namespace Keelhart::Modules::Utils::Yield
