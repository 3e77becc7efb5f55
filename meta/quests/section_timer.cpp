/*
 * Measures a section's period from a start tick that IsTimeOut loads and ResetTimerToNow saves, so
 * RemainingTime relies on one of them having run first.
 */
#include "meta/quests/section_timer.h"

#include "services/save/save_manager.h"

namespace Core::Meta::Quests {

using ::Keelhart::Modules::Saving::Runtime::SaveManager;

bool SectionTimer::IsTimeOut()
{
    _data = SaveManager::HasKey(_prefsKey) ? SaveManager::Load(_prefsKey, SaveData{}) : SaveData{};
    const int64_t now = ::Engine::DateTime::Now().Ticks();
    const double seconds = static_cast<double>(now - _data.DataForSerializable) / ::Engine::TicksPerSecond;
    // The limit itself still counts as running: with a duration of 60, 60.0 seconds gives false
    // and 60.1 gives true.
    return seconds > static_cast<double>(_durationInSeconds);
}

void SectionTimer::ResetTimerToNow()
{
    _data.DataForSerializable = ::Engine::DateTime::Now().Ticks();
    SaveManager::Save(_prefsKey, _data);
}

::Engine::TimeSpan SectionTimer::RemainingTime() const
{
    const int64_t end = _data.DataForSerializable + static_cast<int64_t>(_durationInSeconds) * ::Engine::TicksPerSecond;
    return ::Engine::TimeSpan(end - ::Engine::DateTime::Now().Ticks());
}

} // namespace Core::Meta::Quests
