// section_timer.h: the wall-clock period of a quests section, saved under its key.
//
// - The stored record is {"DataForSerializable": ticks}: the start of the current period, in
//   ticks of the device's local clock. Nothing stored means the period has run out.
// - IsTimeOut reads the start again and tells whether more than DurationInSeconds have passed;
//   ResetTimerToNow starts a new period now and saves it; RemainingTime counts from the start the
//   last of the two left (negative once the period is over).
// Sections: SectionTimer
#pragma once

#include "engine/date_time.h"
#include "engine/types/type_registry.h"

#include <cstdint>
#include <string>

namespace Core::Meta::Quests {

class SectionTimer {
public:
    struct SaveData {
        int64_t DataForSerializable = 0;

        static void Bind(::Engine::TypeBuilder<SaveData>& type)
        {
            type.Field("DataForSerializable", &SaveData::DataForSerializable);
        }
    };

    SectionTimer() = default;
    SectionTimer(std::string prefsKey, uint32_t durationInSeconds)
        : _prefsKey(std::move(prefsKey)), _durationInSeconds(durationInSeconds)
    {
    }

    const std::string& PrefsKey() const { return _prefsKey; }
    uint32_t DurationInSeconds() const { return _durationInSeconds; }

    bool IsTimeOut();
    void ResetTimerToNow();
    ::Engine::TimeSpan RemainingTime() const;

private:
    std::string _prefsKey;
    uint32_t _durationInSeconds = 0;
    SaveData _data;
};

} // namespace Core::Meta::Quests
