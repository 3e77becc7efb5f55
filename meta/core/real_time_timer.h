// real_time_timer.h: a cool-down on the device's wall clock, saved under a key.
//
//   RealTimeTimer timer("Meta.Daily.Timer", 86400);
//   if (timer.IsTimeOut()) { ...; timer.ResetTimerToNow(); }
//
// - The start of the period is saved as {DataForSerializable: ticks} (100 ns since 0001-01-01,
//   local time; Engine::DateTime). A timer that was never saved has run out.
// - IsTimeOut(): the period has run out when more than DurationInSeconds have passed since the
//   start (exactly the duration is not enough). A clock set back before the start waits until it
//   passes start + duration again.
// - RemainingTime is counted from the start the last IsTimeOut() or ResetTimerToNow() left (0
//   before either); it is negative once the period has passed. A damaged start never overflows.
// Sections: RealTimeTimer
#pragma once

#include "engine/date_time.h"

#include <cstdint>
#include <string>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Core::Meta {

class RealTimeTimer {
public:
    struct SaveData {
        int64_t DataForSerializable = 0;

        static void Bind(::Engine::TypeBuilder<SaveData>& type);
    };

    /// Stores both; reads nothing.
    RealTimeTimer(std::string prefsKey, uint32_t durationInSeconds)
        : _prefsKey(std::move(prefsKey)), _durationInSeconds(durationInSeconds)
    {
    }

    const std::string& PrefsKey() const { return _prefsKey; }
    uint32_t DurationInSeconds() const { return _durationInSeconds; }

    /// Loads the saved start (0 when none), keeps it and tells whether the period has run out.
    bool IsTimeOut();
    /// Starts a new period now and saves it.
    void ResetTimerToNow();
    ::Engine::TimeSpan RemainingTime() const;

private:
    std::string _prefsKey;
    uint32_t _durationInSeconds;
    SaveData _data;
};

} // namespace Core::Meta
