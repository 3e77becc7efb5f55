/*
 * Measures the device clock against a start time saved under a key. IsTimeOut loads that start
 * again on each call and ResetTimerToNow replaces it, while RemainingTime works from the copy in
 * memory.
 */
#include "meta/core/real_time_timer.h"

#include "engine/types/type_registry.h"
#include "services/save/save_manager.h"

#include <limits>

namespace Core::Meta {

using Keelhart::Modules::Saving::Runtime::SaveManager;

void RealTimeTimer::SaveData::Bind(::Engine::TypeBuilder<SaveData>& type)
{
    type.Field("DataForSerializable", &SaveData::DataForSerializable);
}

bool RealTimeTimer::IsTimeOut()
{
    // Without a saved key the start is 0, so the elapsed time is the whole current date, far
    // beyond the roughly 136 years that a uint32_t of seconds can hold.
    int64_t start = SaveManager::HasKey(_prefsKey) ? SaveManager::Load(_prefsKey, SaveData{}).DataForSerializable : 0;
    _data.DataForSerializable = start;
    int64_t ticks = 0;
    // Only a damaged start far below 0 overflows: that period ran out long ago.
    if (__builtin_sub_overflow(::Engine::DateTime::Now().Ticks(), start, &ticks)) return true;
    double elapsed = static_cast<double>(ticks) / static_cast<double>(::Engine::TicksPerSecond);
    return elapsed > static_cast<double>(_durationInSeconds);
}

void RealTimeTimer::ResetTimerToNow()
{
    _data.DataForSerializable = ::Engine::DateTime::Now().Ticks();
    SaveManager::Save(_prefsKey, _data);
}

::Engine::TimeSpan RealTimeTimer::RemainingTime() const
{
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    int64_t duration = static_cast<int64_t>(_durationInSeconds) * ::Engine::TicksPerSecond; // fits: < 2^56
    int64_t end = 0;
    // The duration is never negative, so this sum can only overflow upwards and is capped at the
    // highest value.
    if (__builtin_add_overflow(_data.DataForSerializable, duration, &end)) end = highest;
    int64_t remaining = 0;
    if (__builtin_sub_overflow(end, ::Engine::DateTime::Now().Ticks(), &remaining)) remaining = lowest;
    return ::Engine::TimeSpan(remaining);
}

} // namespace Core::Meta
